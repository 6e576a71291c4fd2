/*
 * Fills the shared key-to-text table from one language section of an XML text and answers look-ups
 * from it. LoadLanguage reads the asset and hands its text to LoadLanguageFromText, which parses
 * it, finds the section and stores the flattened text of each entry. Errors travel back as text
 * rather than as exceptions.
 */
#include "core/Localization.h"

#include <pugixml.hpp>

#include "engine/Assets.h"

namespace Varnholt {

namespace {

// All text inside the node, markup removed. Walks by parent links rather than recursion,
// so a deeply nested entry cannot exhaust the stack.
std::string InnerText(const pugi::xml_node& entry) {
    std::string out;
    pugi::xml_node n = entry.first_child();
    // Goes down to the first child where there is one, else on to the next sibling, climbing as
    // long as a node has none. Reaching entry again ends the walk. For an entry holding "a", a
    // bold "b" and "c" the result is "abc"; without children it is empty.
    while (n && n != entry) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != entry && !n.next_sibling()) n = n.parent();
        if (n != entry) n = n.next_sibling();
    }
    return out;
}

const char* NodeKind(pugi::xml_node_type type) {
    switch (type) {
        case pugi::node_pcdata:
            return "text";
        case pugi::node_cdata:
            return "CDATA section";
        case pugi::node_comment:
            return "comment";
        case pugi::node_pi:
            return "processing instruction";
        default:
            return "node";
    }
}

}  // namespace

std::string Localization::LoadLanguage(std::string_view languageName) {
    std::string error;
    const auto xml = Engine::Assets::ReadText(assetFile, &error);
    if (!xml) return "text asset \"lang\": " + error;
    return LoadLanguageFromText(*xml, languageName);
}

std::string Localization::LoadLanguageFromText(std::string_view xml, std::string_view languageName) {
    pugi::xml_document doc;
    // Comments and processing instructions are kept so that one inside a section is seen
    // and reported rather than skipped.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    if (!parsed)
        return "text asset \"lang\" is not XML: " + std::string(parsed.description()) + " at byte " +
               std::to_string(parsed.offset);

    // Replaced after the parse has succeeded, so a broken text keeps the old table, but before the
    // section search, so a missing section does not leave the previous language's texts in place.
    texts_ = std::make_unique<std::unordered_map<std::string, std::string>>();
    const std::string section(languageName);
    pugi::xml_node language;
    for (pugi::xml_node child : doc.document_element().children())
        if (child.type() == pugi::node_element && section == child.name()) {
            language = child;
            break;
        }
    if (!language) return {};

    for (pugi::xml_node entry : language.children()) {
        // Line breaks and indentation between entries do not end up here, because parse_default
        // drops text nodes made of white space alone.
        if (entry.type() != pugi::node_element)
            return "text asset \"lang\", section " + section + ": unexpected " + NodeKind(entry.type()) +
                   " at byte " + std::to_string(entry.offset_debug());
        std::string key = entry.attribute("name").value();
        if (!texts_->emplace(key, InnerText(entry)).second)
            return "text asset \"lang\", section " + section + ": key \"" + key + "\" occurs twice";
    }
    return {};
}

std::string Localization::GetText(std::string_view key) {
    // There is no table before the first load or after Reset. The text is returned as a copy, so
    // it outlives a later change of language.
    if (texts_) {
        const auto it = texts_->find(std::string(key));
        if (it != texts_->end()) return it->second;
    }
    return std::string(missingText);
}

}  // namespace Varnholt
