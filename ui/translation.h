#pragma once

class QCoreApplication;

// Qt's own texts in Japanese, like the rest of the window, whatever the system's
// locale: a field's context menu, the message box's button. Without Debian's
// qt6-translations-l10n they stay English.
bool installJapaneseQtTranslation(QCoreApplication& app);
