/*
 * Turns a JSON, XML or sheet document into a list of key/text entries and looks texts up in it.
 * TryParse picks the parser by format and hands the table over only when the whole document was
 * read. The parsers report broken input by throwing, while an unsupported format or a sheet
 * without the language's column gives false.
 */
#include "framework/scenes/LocalizationText.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <stdexcept>
#include <variant>

#include "framework/core/VornDebug.h"
#include "framework/scenes/CSVReader.h"

namespace Vorn::Localization {

namespace {

// Strips spaces, tabs and line ends at both ends only; a text of nothing but these becomes empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Only string members count; another type there is a broken table, not an empty text.
std::string StringMember(const nlohmann::json& entry, const char* member, size_t index) {
    const auto it = entry.find(member);
    if (it == entry.end() || it->is_null()) return {};
    if (!it->is_string())
        throw std::runtime_error("data[" + std::to_string(index) + "]." + member + " is " + it->type_name() +
                                 ", not a string");
    return it->get<std::string>();
}

void ParseJson(const std::string& document, LocalizationText& table) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(document);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("malformed JSON: ") + e.what());
    }
    if (!root.is_object()) throw std::runtime_error("the document is not a JSON object");
    const auto data = root.find("data");
    // A missing or null data member counts as an empty table, so TryParse still succeeds and every
    // lookup ends in the default or "####".
    if (data == root.end() || data->is_null()) return;
    if (!data->is_array()) throw std::runtime_error(std::string("data is ") + data->type_name() + ", not an array");
    for (size_t i = 0; i < data->size(); ++i) {
        const auto& entry = (*data)[i];
        if (!entry.is_object())
            throw std::runtime_error("data[" + std::to_string(i) + "] is " + entry.type_name() + ", not an object");
        table.data.push_back({StringMember(entry, "key", i), StringMember(entry, "text", i)});
    }
}

void ParseXml(const std::string& document, LocalizationText& table) {
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer(document.data(), document.size());
    if (!parsed)
        throw std::runtime_error(std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " +
                                 parsed.description());
    const pugi::xml_node root = xml.child("LocalizationText");
    if (!root) throw std::runtime_error("the XML root element is not LocalizationText");
    // pugixml returns null nodes and attributes instead of failing: without a data element the
    // loop runs zero times, and a missing attribute gives an empty string.
    for (const pugi::xml_node item : root.child("data").children("String"))
        table.data.push_back({item.attribute("key").value(), item.attribute("text").value()});
}

// The sheet reader may deliver a cell as a number, so it is turned back into text here. The JSON
// dump writes the shortest form that reads back to the same value: 1.5 gives "1.5", where
// std::to_string would give "1.500000".
std::string CellText(const CSVReader::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    const double real = std::get<double>(value);
    std::string text = nlohmann::json(real).dump();
    return text;
}

bool ParseSheet(const std::string& document, LocalizationText& table, const std::string& languageName) {
    const auto rows = CSVReader::Read(document);
    // The first row decides whether the language has a column; no rows at all also means no table.
    if (rows.empty() || !rows.front().contains(languageName)) return false;
    for (const auto& row : rows) {
        // A later row may lack either cell; it is still added, with an empty string in that place.
        const auto key = row.find("Keys");
        const auto text = row.find(languageName);
        table.data.push_back({key == row.end() ? std::string() : Trim(CellText(key->second)),
                              text == row.end() ? std::string() : Trim(CellText(text->second))});
    }
    return true;
}

}  // namespace

std::string LocalizationText::operator()(const std::string& key, const std::string& defValue) const {
    // A linear scan in document order, which is what makes the first of two equal keys win. An
    // entry whose text is empty is returned as it is, not replaced by the default.
    for (const auto& entry : data)
        if (entry.key == key) return entry.text;
    if (!defValue.empty()) return defValue;
    Utility::VornDebugExtensions::Error(Utility::VornDebug::Localization, "Text with key '" + key + "'  does not exist .");
    return empty;
}

bool LocalizationText::TryParse(const std::string& document, TextFormat format, LocalizationText& table,
                                const std::string& languageName) {
    // Parsing goes into a local table, so a false result or an exception leaves the caller's table
    // untouched. On success everything is replaced, including loaded_lang, which becomes None
    // until the table is installed.
    LocalizationText parsed;
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: ParseJson(document, parsed); break;
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: ParseXml(document, parsed); break;
        case TextFormat::Obsolete:
            if (!ParseSheet(document, parsed, languageName)) return false;
            break;
        default: return false;
    }
    table = std::move(parsed);
    return true;
}

}  // namespace Vorn::Localization
