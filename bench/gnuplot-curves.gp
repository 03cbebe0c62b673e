# The three curves of the default circuit, for comparison of start-up times.
set terminal x11
set logscale y
R25 = 47e3; B = 3610; C = 1e-8; Rs = 1e3; Rp = 1e9; K = 1.3
step = 44100 / 2.0 / 2048
R(T) = R25 * exp(B * (1 / (T + 273.15) - 1 / (273.15 + 25)))
f(T) = ((1 / K) / C) / (((R(T) + Rs) * Rp) / ((R(T) + Rs) + Rp))
res(T) = (step / (f(T + 0.1) - f(T))) * 0.1
set xrange [0:100]
set samples 101
plot R(x) / 1000 title "R (kΩ)", f(x) title "f (Hz)", res(x) * 1e5 title "resolution (10⁻⁵ °C)"
