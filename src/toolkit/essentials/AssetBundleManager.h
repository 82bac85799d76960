// Finds packed assets by bundle and name. A bundle is a folder that is listed once, on first use; only what is on that
// list can be found, so a name from a saved file or a message cannot lead outside it.
#pragma once

#include "toolkit/essentials/SceneSingleton.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrivo::Essentials {

struct Asset {
    // "bundle/name", as the engine's templates, images and sounds take it.
    std::string Path;
    std::filesystem::path File;

    // Throws AssetError when the file cannot be read.
    std::string ReadText() const;
};

class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
public:
    static constexpr std::string_view AssetDirectory = "AssetBundles";

    bool Initialized() const { return m_Initialized; }

    // The name may hold sub-folders, and needs its extension only to tell two files apart. Nothing when the bundle has
    // no such asset; an AssetError when there is no such bundle.
    std::optional<Asset> LoadAsset(std::string_view bundleName, std::string_view assetName);
    Task<std::optional<Asset>> LoadAssetAsync(std::string bundleName, std::string assetName);
    void UnloadBundle(const std::string& bundleName) { m_Bundles.erase(bundleName); }

private:
    using Bundle = std::map<std::string, Asset, std::less<>>;

    void Initialize() override { m_Initialized = true; }
    const Bundle& LoadBundle(const std::string& bundleName);
    Routine LoadBundleAsync(std::string bundleName);

    std::map<std::string, Bundle> m_Bundles;
    bool m_Initialized = false;
};

} // namespace Kestrivo::Essentials
