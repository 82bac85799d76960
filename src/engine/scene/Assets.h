// The packed data. A bundle is a folder under assets/AssetBundles/, and an asset's path is "bundle/name".
// Templates are parsed once and kept; styles and colour names come from assets/styles/.
#pragma once

#include "engine/scene/Element.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Keel {

// The text of an asset where Locate found it. Being a plain function of the path, it may be read on any thread.
std::string ReadAssetFile(const std::filesystem::path& located);

class Assets {
public:
    explicit Assets(std::filesystem::path folder);

    // Where an asset or a bundle lies on disk; the path includes any extension.
    std::filesystem::path Locate(std::string_view path) const;
    bool Exists(std::string_view path) const;
    std::string ReadText(std::string_view path) const;

    // The path of a template has no extension. Its address stays the same, so it can serve as the template's identity.
    const Element& LoadTemplate(std::string_view path);
    Element ParseTemplate(std::string_view xml, const std::string& file);

    Color NamedColor(std::string_view name);
    // The families that the styles name for drawing text and art, in their order.
    std::vector<std::string> FontFamilies();

private:
    friend class TemplateResolver;

    void LoadStyles();
    const Element& LoadSource(std::string_view path);

    std::filesystem::path m_Folder;
    std::map<std::string, Element, std::less<>> m_Sources;
    std::map<std::string, Element, std::less<>> m_Templates;
    std::map<std::string, Element, std::less<>> m_Styles;
    std::map<std::string, std::string, std::less<>> m_Colors;
    std::vector<std::string> m_FontFamilies;
    bool m_StylesLoaded = false;
};

} // namespace Keel
