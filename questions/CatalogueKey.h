#pragma once
// The default password of the packed catalogue, shared by the packer and the
// module. It keeps the catalogue out of casual reach, nothing more; an
// installation may set its own in the module's settings file.
namespace quenlit {

inline constexpr const char* kDefaultArchivePassword = "Vq#62m!Kt405";

} // namespace quenlit
