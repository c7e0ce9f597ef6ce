#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

// The device's unique identifier: SHA-256 of the application salt and the machine identity, as 64 lowercase hex
// characters. The same machine and salt give the same identifier at every launch; the raw machine id never
// leaves the process.
class DeviceIdentity {
public:
    static constexpr std::string_view kDefaultSalt = "quorvex-device-v1";
    static constexpr const char* kSaltVariable = "QV_DEVICE_SALT";

    static std::string Identifier();
    static std::string Derive(std::string_view machineId, std::string_view salt);

    // The override when set, else the first usable file of the system's machine-id files, else the host name.
    static std::string MachineId();
    static std::string ReadMachineId(std::span<const std::filesystem::path> sources);
    // QV_DEVICE_SALT when set and non-empty, else kDefaultSalt.
    static std::string Salt();

    static void SetMachineIdOverride(std::optional<std::string> machineId) { Override() = std::move(machineId); }

private:
    static std::optional<std::string>& Override();
};

}  // namespace qv
