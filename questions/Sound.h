#pragma once
// Sound of the exam module.

namespace quenlit {

// Whether the system has a wave-output device. Without one the module runs
// with its sounds switched off.
bool waveOutputAvailable();

} // namespace quenlit
