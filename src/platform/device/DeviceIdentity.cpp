/*
 * Derives a repeatable device identifier by hashing a salt together with a machine id. The id
 * comes from an override if one is set, else from the first usable system file, else from the host
 * name. Each reader reports failure as an empty string, which sends the search on to the next
 * source.
 */
#include "platform/device/DeviceIdentity.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "platform/device/Log.h"
#include "platform/device/Sha256.h"

namespace qv {
namespace {

// A machine id is 32 hex digits; anything much longer is not one.
constexpr std::size_t kMaxMachineIdBytes = 256;

// Text of nothing but blanks gives an empty string, so a blank file counts as having no id.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

// A file that cannot be opened reads 0 bytes and so gives an empty string. A longer file is cut at
// the buffer's size without an error.
std::string ReadBoundedFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, kMaxMachineIdBytes> buffer{};
    file.read(buffer.data(), buffer.size());
    return Trimmed(std::string_view(buffer.data(), static_cast<std::size_t>(file.gcount())));
}

std::string HostName() {
    std::array<char, 256> name{};
    // The last byte is held back from the call and stays zero, so the name is terminated even if
    // it was cut short.
    if (gethostname(name.data(), name.size() - 1) != 0) return {};
    return Trimmed(name.data());
}

}  // namespace

std::optional<std::string>& DeviceIdentity::Override() {
    static std::optional<std::string> machineId;
    return machineId;
}

std::string DeviceIdentity::Identifier() { return Derive(MachineId(), Salt()); }

// The result depends on these two values alone, so a change to either gives the device a different
// identifier.
std::string DeviceIdentity::Derive(std::string_view machineId, std::string_view salt) {
    // The separator keeps ("ab", "c") and ("a", "bc") apart.
    std::string input(salt);
    input += '\n';
    input += machineId;
    return Sha256::HexDigest(input);
}

std::string DeviceIdentity::MachineId() {
    // An override that is set is used as it stands, even when empty; the files are then not read.
    if (const std::optional<std::string>& machineId = Override()) return *machineId;
    // The order is the precedence: the second file is read only if the first gives no usable id.
    static const std::array<std::filesystem::path, 2> kSources = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
    return ReadMachineId(kSources);
}

std::string DeviceIdentity::ReadMachineId(std::span<const std::filesystem::path> sources) {
    for (const std::filesystem::path& source : sources) {
        std::string machineId = ReadBoundedFile(source);
        // systemd writes "uninitialized" until the first boot has completed.
        if (!machineId.empty() && machineId != "uninitialized") return machineId;
    }
    std::string host = HostName();
    if (host.empty()) Log::Warning("device: no machine id and no host name; the device identifier is the salt's alone");
    // May be empty; Derive then still returns a digest, the same on every such machine with that
    // salt.
    return host;
}

std::string DeviceIdentity::Salt() {
    const char* salt = std::getenv(kSaltVariable);
    // A variable that is set but empty counts as unset, so the default salt applies.
    return salt != nullptr && *salt != '\0' ? std::string(salt) : std::string(kDefaultSalt);
}

}  // namespace qv
