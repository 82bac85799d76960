/*
 * Finds and reads the packed data, and turns XML into trees of Element. A template passes from
 * LoadSource, which keeps the parsed file, through TemplateResolver into a second map that keeps
 * the resolved tree. Styles, colours and font families are loaded once, by the first call that
 * needs them, and before any template is resolved. Unreadable or malformed files end in an
 * AssetError.
 */
#include "engine/scene/Assets.h"

#include "engine/base/Files.h"
#include "engine/scene/TemplateResolver.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace Keel {
namespace {

// Copies a node and, by recursion, the elements below it; text and comments between them are
// dropped. The file name goes into each element so that Fail can name it.
Element ToElement(const pugi::xml_node& node, const std::string& file)
{
    Element element{node.name(), file};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.Attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.Children.push_back(ToElement(child, file));
    }
    return element;
}

Element ParseXml(std::string_view xml, const std::string& file)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        const auto line = 1 + std::ranges::count(xml.substr(0, result.offset), '\n');
        throw AssetError(file + ':' + std::to_string(line) + ": " + result.description());
    }
    return ToElement(document.document_element(), file);
}

} // namespace

std::string ReadAssetFile(const std::filesystem::path& located)
{
    std::optional<std::string> text = ReadFile(located);
    if (!text)
        throw AssetError("Cannot read the asset " + located.string());
    // The move is spelled out because *text is not a local variable's name, and a plain return
    // would copy the string.
    return std::move(*text);
}

Assets::Assets(std::filesystem::path folder)
    : m_Folder(std::move(folder))
{
}

std::filesystem::path Assets::Locate(std::string_view path) const
{
    // Some names come from saved files and remote values; none of them may lead out of the packed data.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos)
        return {};
    // The empty path returned above for a refused name makes Exists answer false.
    return m_Folder / "AssetBundles" / path;
}

bool Assets::Exists(std::string_view path) const
{
    std::error_code ignored;
    return std::filesystem::exists(Locate(path), ignored);
}

std::string Assets::ReadText(std::string_view path) const
{
    return ReadAssetFile(Locate(path));
}

const Element& Assets::LoadTemplate(std::string_view path)
{
    if (const auto known = m_Templates.find(path); known != m_Templates.end())
        return known->second;
    LoadStyles();
    // A map never moves its entries, so the returned reference stays valid while later templates
    // are added. If resolving throws, nothing is stored and the next call tries again.
    return m_Templates.emplace(path, TemplateResolver(*this).Resolve(LoadSource(path))).first->second;
}

Element Assets::ParseTemplate(std::string_view xml, const std::string& file)
{
    LoadStyles();
    return TemplateResolver(*this).Resolve(ParseXml(xml, file));
}

Color Assets::NamedColor(std::string_view name)
{
    LoadStyles();
    const auto found = m_Colors.find(name);
    if (found == m_Colors.end())
        throw AssetError("The styles have no colour \"" + std::string(name) + '"');
    // Dereferenced without a check because LoadStyles parses each colour before it stores it.
    return *ParseColor(found->second);
}

std::vector<std::string> Assets::FontFamilies()
{
    LoadStyles();
    return m_FontFamilies;
}

void Assets::LoadStyles()
{
    // The flag is set before the work, so a nested call returns at once.
    if (std::exchange(m_StylesLoaded, true))
        return;
    std::error_code noFolder;
    // With the error code, a missing styles folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder / "styles", noFolder)) {
        const Element sheet = ParseXml(ReadAssetFile(entry.path()), "styles/" + entry.path().filename().string());
        for (const Element* color : sheet.Data("color")) {
            color->ParseColorValue(color->Require("value"));
            // Names are shared by all the sheets: the same colour in two files fails just as it
            // does within one.
            if (!m_Colors.emplace(color->Require("name"), color->Require("value")).second)
                color->Fail("is defined twice");
        }
        for (const Element* font : sheet.Data("font"))
            m_FontFamilies.emplace_back(font->Require("family"));
        for (const Element* style : sheet.Data("style")) {
            // The style is copied, since the sheet it points into is gone after this pass of the
            // loop.
            if (!m_Styles.emplace(style->Require("name"), *style).second)
                style->Fail("is defined twice");
        }
    }
}

const Element& Assets::LoadSource(std::string_view path)
{
    if (const auto known = m_Sources.find(path); known != m_Sources.end())
        return known->second;
    const std::string file = std::string(path) + ".xml";
    return m_Sources.emplace(path, ParseXml(ReadText(file), file)).first->second;
}

} // namespace Keel
