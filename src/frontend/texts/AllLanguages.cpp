/*
 * Loads the table of interface texts from JSON and answers lookups by key in the language the hub
 * has selected. Load checks the header, has TableReader fill local maps with the placeholders
 * already replaced, and installs them once everything has passed. Lookups work out the column on
 * each call, so changing Modules::indexLanguage needs no reload. Texts that are found come back as
 * references into the shared maps, which the next successful Load replaces.
 */
#include "frontend/texts/AllLanguages.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "core/Modules.h"
#include "platform/device/Log.h"
#include "platform/object/DataFile.h"
#include "platform/object/Fields.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"

namespace qv {

namespace {
using Json = nlohmann::json;

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), value);
        // Continues behind the inserted value; a value that contains its own placeholder would
        // otherwise be replaced without end.
        at += value.size();
    }
}

// Composed entries: the title and the invite reward as they are when the table is created.
std::string Compose(std::string text, const std::string& gameName) {
    ReplaceAll(text, "{gameName}", gameName);
    ReplaceAll(text, "{coinBonusInvite}", std::to_string(Modules::coinBonusInvite));
    return text;
}

// The texts and lists: free keys, which no field list can name, each holding per-language texts.
class TableReader {
public:
    TableReader(DataFile& file, const std::string& gameName) : file_(file), gameName_(gameName) {}

    bool Columns(const Json& data, std::array<std::string, AllLanguages::kColumns>& out, const std::string& where) {
        // The size is settled before the loop, because indexing a const JSON array past its end is
        // not checked.
        if (!data.is_array() || data.size() != AllLanguages::kColumns) {
            const std::string columns = std::to_string(AllLanguages::kColumns);
            return file_.Fail(where, "must be a list of " + columns + " texts, one per language");
        }
        for (std::size_t column = 0; column < AllLanguages::kColumns; ++column) {
            if (!data[column].is_string())
                return file_.Fail(where, "entry " + std::to_string(column) + " is not a text");
            out[column] = Compose(data[column].get<std::string>(), gameName_);
        }
        return true;
    }

    bool Texts(const Json& data, AllLanguages::TextMap& texts) {
        if (!data.is_object()) return file_.Fail("\"texts\"", "must be an object");
        for (const auto& [key, value] : data.items()) {
            // texts[key] creates the entry before it is checked, so a failure leaves a partly
            // filled map, which Load then discards.
            if (!Columns(value, texts[key], "text \"" + key + "\"")) return false;
        }
        return true;
    }

    bool Lists(const Json& data, AllLanguages::ListMap& lists) {
        if (!data.is_object()) return file_.Fail("\"lists\"", "must be an object");
        for (const auto& [key, value] : data.items()) {
            if (!value.is_array()) return file_.Fail("list \"" + key + "\"", "must be a list of entries");
            auto& entries = lists[key];
            entries.resize(value.size());
            for (std::size_t entry = 0; entry < value.size(); ++entry) {
                const std::string where = "list \"" + key + "\" entry " + std::to_string(entry);
                if (!Columns(value[entry], entries[entry], where)) return false;
            }
        }
        return true;
    }

private:
    DataFile& file_;
    // Held by reference, so the string given to the constructor must outlive the reader, as title
    // does in Load.
    const std::string& gameName_;
};

bool ColumnsMatch(const std::vector<std::string>& columns) {
    const auto& codes = AllLanguages::listLangShort;
    // With both ends given, std::equal also compares the lengths, so a missing or extra code
    // fails. Order counts too, since a text's position in its array decides its language.
    return std::equal(columns.begin(), columns.end(), codes.begin(), codes.end());
}
}  // namespace

AllLanguages::TextMap& AllLanguages::Texts() {
    // Created on the first call, so the map exists however early it is asked for; until Load
    // succeeds it is empty.
    static TextMap texts;
    return texts;
}

AllLanguages::ListMap& AllLanguages::Lists() {
    static ListMap lists;
    return lists;
}

bool AllLanguages::Load() {
    DataFile file(kTableFile);
    Json data;
    std::string title;
    std::vector<std::string> columns;
    const auto walk = [&](FieldVisitor& v) {
        v("gameName", title);
        v("columns", columns);
    };
    // walk visits just gameName and columns. The free keys under texts and lists are left to
    // TableReader, yet both objects must be present, because they are indexed below.
    const DataFile::Keys required{"gameName", "columns", "texts", "lists"};
    if (!file.Read(data) || !file.Load(walk, data, "the table", required, {"comment", "texts", "lists"}))
        return file.Report();
    if (!ColumnsMatch(columns)) {
        file.Fail("the table: field 'columns'",
                  "must list the language codes EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN");
        return file.Report();
    }
    // Filled apart from the live table, so a fault halfway through leaves the former title, texts
    // and lists in use.
    TextMap texts;
    ListMap lists;
    TableReader reader(file, title);
    if (!reader.Texts(data["texts"], texts) || !reader.Lists(data["lists"], lists)) return file.Report();
    gameName = title;
    Texts() = std::move(texts);
    Lists() = std::move(lists);
    // The title list alone decides for both lists. The test keeps fonts already handed over by a
    // scene and stops a second Load from appending the names again.
    if (listFontLangA.empty()) {
        for (const std::string_view language : listLangShort) {
            listFontLangA.push_back(FontLibrary::ChainName(language, FontRole::title));
            listFontLangB.push_back(FontLibrary::ChainName(language, FontRole::body));
        }
    }
    return true;
}

const std::string& AllLanguages::Missing(std::string_view key) {
    static std::set<std::string, std::less<>> reported;
    // The set logs a key once however often it is asked for. The key itself serves as the text
    // shown, and since set nodes do not move, the returned reference stays valid.
    auto [name, added] = reported.emplace(key);
    if (added) Log::Error("texts: no text \"" + *name + "\"");
    return *name;
}

std::size_t AllLanguages::Column() {
    // A language index of -1 gives column 0 and one past the end gives the last column, so the
    // result can index a row directly.
    return static_cast<std::size_t>(std::clamp(Modules::indexLanguage, 0, static_cast<int>(kColumns) - 1));
}

const std::string& AllLanguages::Text(std::string_view key) { return Text(key, Column()); }

const std::string& AllLanguages::Text(std::string_view key, std::size_t column) {
    const auto found = Texts().find(std::string(key));
    if (found == Texts().end() || column >= kColumns) return Missing(key);
    return found->second[column];
}

const std::string& AllLanguages::ListText(std::string_view key, std::size_t entry) {
    const auto found = Lists().find(std::string(key));
    // A missing list and an entry past its end are both reported under the list's key, so several
    // bad entries of one list give one log line.
    if (found == Lists().end() || entry >= found->second.size()) return Missing(key);
    return found->second[entry][Column()];
}

std::size_t AllLanguages::ListSize(std::string_view key) {
    const auto found = Lists().find(std::string(key));
    // An unknown list counts as empty and is not logged, so a loop up to this size simply does not
    // run.
    return found == Lists().end() ? 0 : found->second.size();
}

std::vector<std::string> AllLanguages::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, texts] : Texts()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

const std::string& AllLanguages::FontA() { return FontOf(listFontLangA, FontRole::title); }

const std::string& AllLanguages::FontB() { return FontOf(listFontLangB, FontRole::body); }

std::string AllLanguages::FontAOf(std::size_t column) {
    if (column < listFontLangA.size()) return listFontLangA[column];
    // A column beyond the table is cut to the last language before it indexes the codes.
    return FontLibrary::ChainName(listLangShort[std::min(column, kColumns - 1)], FontRole::title);
}

void AllLanguages::Show(Label* label, std::string_view key, const std::string& font) {
    if (label == nullptr) return;
    label->text = Text(key);
    label->font = font;
}

// A font list shorter than the table (a scene's fault) falls back to the language's own chain.
const std::string& AllLanguages::FontOf(const std::vector<std::string>& fonts, FontRole role) {
    if (Column() < fonts.size()) return fonts[Column()];
    // One string serves both roles and all fallback calls, so the next fallback overwrites what an
    // earlier reference shows. Copy the name to keep it, as Show does by assigning it to the
    // label.
    static std::string fallback;
    fallback = FontLibrary::ChainName(listLangShort[Column()], role);
    return fallback;
}

}  // namespace qv
