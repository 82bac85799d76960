/*
 * Turns a bundle's folder into a map from names to files and answers later lookups from that map.
 * Both the direct and the async path end in LoadBundle, the one place that fills m_Bundles. Until
 * UnloadBundle drops the map, files added to the folder go unnoticed.
 */
#include "toolkit/essentials/AssetBundleManager.h"

#include "engine/base/Files.h"
#include "engine/scene/Element.h"
#include "toolkit/essentials/PlatformUtility.h"

namespace Kestrivo::Essentials {

namespace fs = std::filesystem;

std::string Asset::ReadText() const
{
    if (std::optional<std::string> text = ReadFile(File))
        return std::move(*text);
    throw AssetError("Cannot read " + File.string());
}

std::optional<Asset> AssetBundleManager::LoadAsset(std::string_view bundleName, std::string_view assetName)
{
    const Bundle& bundle = LoadBundle(std::string(bundleName));
    const auto found = bundle.find(assetName);
    // The asset is copied out, so it stays valid after UnloadBundle.
    return found != bundle.end() ? std::optional(found->second) : std::nullopt;
}

Task<std::optional<Asset>> AssetBundleManager::LoadAssetAsync(std::string bundleName, std::string assetName)
{
    co_await LoadBundleAsync(bundleName);
    co_return LoadAsset(bundleName, assetName);
}

Routine AssetBundleManager::LoadBundleAsync(std::string bundleName)
{
    if (m_Bundles.contains(bundleName))
        co_return;
    // Only a bundle that is not held yet costs a frame's wait before its folder is listed.
    co_await NextFrame();
    LoadBundle(bundleName);
}

const AssetBundleManager::Bundle& AssetBundleManager::LoadBundle(const std::string& bundleName)
{
    if (const auto held = m_Bundles.find(bundleName); held != m_Bundles.end())
        return held->second;

    const fs::path folder =
        Engine::Current().AssetFolder() / AssetDirectory / PlatformUtility::GetPlatformName() / bundleName;
    // With an error code, a folder that cannot be opened gives an empty walk instead of an
    // exception. The check after the loop then throws before anything is stored, so a later call
    // tries again.
    std::error_code error;
    Bundle bundle;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path file = entry.path().lexically_relative(folder);
        const std::string name = fs::path(file).replace_extension().generic_string();
        // Each file is entered twice: "icons/coin.png" is found by that name and as "icons/coin".
        // If "icons/coin.jpg" exists too, the short name belongs to whichever was listed last.
        bundle[name] = bundle[file.generic_string()] = {bundleName + '/' + name, entry.path()};
    }
    if (error)
        throw AssetError("[AssetBundleManager] Unable to load assetbundle at bundle path " + folder.string());
    return m_Bundles[bundleName] = std::move(bundle);
}

} // namespace Kestrivo::Essentials
