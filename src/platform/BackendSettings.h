// Where the game's maker is found: the backend, its web pages, the support address and the store page.
// They come from the packed backend.json; one in the data folder's "services" need hold only what differs.
#pragma once

#include "platform/Namespace.h"

#include <string>
#include <string_view>

namespace Platform {

// The weights of a score report's check value. The backend holds the same numbers.
struct ScoreCheckConstants {
    void Fields(auto& field)
    {
        field("time_factor", TimeFactor);
        field("seed_factor", SeedFactor);
        field("points_factor", PointsFactor);
        field("offset", Offset);
    }

    int TimeFactor = 0;
    int SeedFactor = 0;
    int PointsFactor = 0;
    int Offset = 0;
};

struct BackendSettings {
    // Read once for each engine.
    static const BackendSettings& Current();

    bool HasHost() const { return !GameServicesHost.empty(); }
    // The HTTPS address of a path on the host, or the empty text when no host is set. The path begins with "/".
    std::string Url(std::string_view path) const;

    void Fields(auto& field)
    {
        field("host", GameServicesHost);
        field("ca_file", CaFile);
        field("origin", Origin);
        field("support_address", SupportAddress);
        field("store_page", StorePage);
        field("score_check", ScoreCheck);
    }
    void OnAfterDeserialize() const;

    // A name or an address, with or without a port. While it is empty no socket is opened.
    std::string GameServicesHost;
    // The certificates to trust in the place of the system's. A relative path starts in the services folder.
    std::string CaFile;
    // The base address of the app's links.
    std::string Origin;
    // A mail address and a whole link. Either may be empty, and is then not offered to the player.
    std::string SupportAddress;
    std::string StorePage;
    ScoreCheckConstants ScoreCheck;
};

} // namespace Platform
