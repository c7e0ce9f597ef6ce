/*
 * Saves and loads text values, optionally with a scrambled twin that must decode to the plain
 * copy. SaveData scrambles with the shared key khoaBiMat and LoadData decodes with it, so the same
 * key must be set at both times. Both directions take their shifts from ViTriPhanTuKhoa and their
 * character numbers from the order of banKyTu.
 */
#include "data/SaveLoadData.h"

#include <nlohmann/json.hpp>

#include "platform/object/DataFile.h"
#include "platform/object/Fields.h"
#include "platform/store/Prefs.h"

namespace qv {

// The position is the character's number: "0" is 0, "a" is 10, "A" is 36, ";" is 62 and "_" is 66.
// Reordering the entries makes twins already in a store decode differently.
const std::array<std::string_view, SaveLoadData::kAlphabetSize> SaveLoadData::banKyTu = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
    "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", ";", "-", ",", ".", "_",
};

int SaveLoadData::IndexOf(char character) {
    for (std::size_t index = 0; index < banKyTu.size(); ++index) {
        if (banKyTu[index].front() == character) return static_cast<int>(index);
    }
    return -1;
}

std::string SaveLoadData::ScrambledKey(std::string_view varName) {
    std::string key(varName);
    key += kScrambledSuffix;
    return key;
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    std::vector<int> positions(chuoi.size(), 0);
    // Returning here also keeps the modulo below from dividing by zero.
    if (khoa.empty()) return positions;
    std::size_t filled = 0;
    for (std::size_t i = 0; i < chuoi.size(); ++i) {
        const int index = IndexOf(khoa[i % khoa.size()]);
        // Key characters outside the alphabet take no slot, so later shifts move forward and the
        // tail stays 0. For four characters and the key "a b" the result is 10, 11, 10, 0.
        if (index >= 0) positions[filled++] = index;
    }
    return positions;
}

// Each character moves forward by the shift at its own index, wrapping at the alphabet's end. With
// a shift of 10, "5" becomes "f", and "_" (66) becomes 76 % 67 = 9, which is "9".
std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    const std::vector<int> positions = ViTriPhanTuKhoa(banro, khoa);
    std::string output;
    output.reserve(banro.size());
    for (std::size_t i = 0; i < banro.size(); ++i) {
        const int index = IndexOf(banro[i]);
        // A character outside the alphabet is dropped, so the twin is shorter than the text and
        // LoadData will reject the pair.
        if (index < 0) continue;
        output += banKyTu[static_cast<std::size_t>(positions[i] + index) % kAlphabetSize];
    }
    return output;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    const std::vector<int> positions = ViTriPhanTuKhoa(banma, khoa);
    std::string output;
    output.reserve(banma.size());
    for (std::size_t i = 0; i < banma.size(); ++i) {
        const int index = IndexOf(banma[i]);
        if (index < 0) continue;
        int shifted = index - positions[i];
        // Undoes the wrap: "9" with a shift of 10 gives -1, then 66, which is "_". Without it the
        // cast below would turn a negative number into a huge index.
        if (shifted < 0) shifted += static_cast<int>(kAlphabetSize);
        output += banKyTu[static_cast<std::size_t>(shifted)];
    }
    return output;
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    Prefs::SetString(varName, data);
    if (MaHoa) Prefs::SetString(ScrambledKey(varName), MaHoaVigenere(data, khoaBiMat));
    Prefs::Flush();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    std::string plain = Prefs::GetString(varName);
    if (!MaHoa) return plain;
    const std::string scrambled = Prefs::GetString(ScrambledKey(varName));
    // A missing copy on either side reads as empty, so callers can't tell it from a failed
    // comparison.
    if (plain.empty() || scrambled.empty()) return {};
    return GiaiMaVigenere(scrambled, khoaBiMat) == plain ? plain : std::string();
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    Prefs::DeleteKey(varName);
    // The twin goes with the plain copy, whether or not the value was saved with one.
    Prefs::DeleteKey(ScrambledKey(varName));
    Prefs::Flush();
}

void SaveLoadData::DeleteAllVar() {
    Prefs::DeleteAll();
    Prefs::Flush();
}

bool SaveLoadData::LoadDefaultKey() {
    DataFile file(kSettingsFile);
    nlohmann::json settings;
    std::string key;
    constexpr const char* kKeyField = "defaultScramblerKey";
    // The key is read into a local, so khoaBiMat changes only after the report has passed.
    const auto walk = [&key](FieldVisitor& v) { v(kKeyField, key); };
    if (file.Read(settings) && file.Load(walk, settings, "save settings", {kKeyField}, {"comment"}) && key.empty()) {
        file.Fail(std::string("save settings: field '") + kKeyField + "'", "must be a non-empty text");
    }
    if (!file.Report()) return false;
    khoaBiMat = key;
    return true;
}

void SaveLoadData::UseDeviceKey(std::string_view deviceIdentifier) {
    // An identifier starting "a1b2c3" gives the key "a1b2c".
    khoaBiMat = std::string(deviceIdentifier.substr(0, kDeviceKeyLength));
}

}  // namespace qv
