#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The layer between the game and the key-value store. A value saved with scrambling on is stored twice: in
// plain text under its key and Vigenère-scrambled under the key followed by "mh". On load the plain copy counts
// only when the scrambled copy decodes to exactly the same text, so a value edited outside the game, or a store
// copied from another device (another key), reads as empty and the caller's default applies.
class SaveLoadData {
public:
    static constexpr std::string_view kScrambledSuffix = "mh";
    static constexpr std::size_t kDeviceKeyLength = 5;

    // The alphabet: digits, lower-case and upper-case Latin letters, then five marks. Every character a saved
    // value can hold is here; the list separator, the minus sign and the comma among them.
    static constexpr std::size_t kAlphabetSize = 67;
    static const std::array<std::string_view, kAlphabetSize> banKyTu;

    // The key. Until the saved progress is loaded it holds the built-in default (a setting); loading replaces it
    // with the first characters of the device identifier.
    static inline std::string khoaBiMat;

    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    static std::string LoadData(std::string_view varName, bool MaHoa);
    static void DeleteVar(std::string_view varName);
    static void DeleteAllVar();

    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);

    // The built-in key from the save settings file of the assets; false, with the reason logged, when the file
    // is unusable (the key stays as it was).
    static constexpr std::string_view kSettingsFile = "settings/save.json";
    static bool LoadDefaultKey();
    // The key from the device identifier, as loading sets it; an identifier shorter than the key length is used
    // whole.
    static void UseDeviceKey(std::string_view deviceIdentifier);

private:
    // The alphabet index of a character, or -1 when it is not in the alphabet.
    static int IndexOf(char character);
    static std::string ScrambledKey(std::string_view varName);
};

}  // namespace qv
