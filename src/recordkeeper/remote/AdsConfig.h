// The remote configuration of advertising and measurement: pacing, partners, consent, attribution and reports.
// Read the live values through Vurl; GetDefault gives those that the game ships with.
#pragma once

#include "recordkeeper/remote/CommonConfig.h"

#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

struct RC_Interstitials {
    int interval = 0; // in games, 0 for never
    RC_AvailabilityConditions availability_conditions;

    // Hands each member to the visitor together with its JSON key. A member missing from this list
    // stays invisible to whatever reads or writes the type through Fields.
    void Fields(auto& field)
    {
        field("interval", interval);
        field("availability_conditions", availability_conditions);
    }
};

struct RC_Banners {
    RC_AvailabilityConditions availability_conditions;

    void Fields(auto& field) { field("availability_conditions", availability_conditions); }
};

// Zero does not switch a session threshold off, only a negative number does, so a
// default-constructed value is not "never". This is the reverse of RC_Interstitials, where an
// interval of 0 means never.
struct RC_AppOpen {
    int cold_start_session = 0;          // negative for never
    int background_min_session = 0;      // negative for never
    // The units differ between these two neighbours: the shipped 6 here is six seconds, while the
    // shipped 6 below is six minutes.
    int splash_timeout = 0;              // seconds
    int background_time_to_show_min = 0; // minutes away

    void Fields(auto& field)
    {
        field("cold_start_session", cold_start_session);
        field("background_min_session", background_min_session);
        field("splash_timeout", splash_timeout);
        field("background_time_to_show_min", background_time_to_show_min);
    }
};

// Each nested type becomes a nested object, so the interval's path within RC_Ads is availability,
// interstitials, interval.
struct RC_Availability {
    RC_Interstitials interstitials;
    RC_Banners banners;
    RC_AppOpen app_open;

    void Fields(auto& field)
    {
        field("interstitials", interstitials);
        field("banners", banners);
        field("app_open", app_open);
    }
};

struct RC_Ads {
    // Differs from a plain RC_Ads{}, which has both partner switches off and an interval of 0. The
    // shipped values turn both on and set the interval to 1.
    static RC_Ads GetDefault();

    RC_Availability availability;
    bool enable_amazon_sdk = false;
    bool enable_pubmatic_sdk = false;

    void Fields(auto& field)
    {
        field("availability", availability);
        field("enable_amazon_sdk", enable_amazon_sdk);
        field("enable_pubmatic_sdk", enable_pubmatic_sdk);
    }
};

// The switches of the ad-quality service.
struct RC_AppHarbr {
    // Leaves both report switches off and turns the other three on.
    static RC_AppHarbr GetDefault();

    int interstitial_time_limit = 0;
    bool mute_sounds = false;
    bool report_incidents = false;
    bool report_blocks = false;
    bool enabled_banners = false;
    bool enabled_inter = false;

    void Fields(auto& field)
    {
        field("interstitial_time_limit", interstitial_time_limit);
        field("mute_sounds", mute_sounds);
        field("report_incidents", report_incidents);
        field("report_blocks", report_blocks);
        field("enabled_banners", enabled_banners);
        field("enabled_inter", enabled_inter);
    }
};

struct RC_CMPConsent {
    // Reads the engine's clock, so the engine must exist by then, and the result depends on when
    // it is called.
    static RC_CMPConsent GetDefault();

    int time_since_last_popup_minutes = 0;
    bool enabled = false;

    void Fields(auto& field)
    {
        field("time_since_last_popup_minutes", time_since_last_popup_minutes);
        field("enabled", enabled);
    }
};

struct RC_Adjust {
    static RC_Adjust GetDefault();

    // Empty in the shipped values too, so a reader must cope with no campaigns at all.
    std::vector<std::string> active_campaigns;

    void Fields(auto& field) { field("active_campaigns", active_campaigns); }
};

struct RC_ABTests {
    static RC_ABTests GetDefault();

    // Off here, but on in GetDefault.
    bool report_snapshots = false;

    void Fields(auto& field) { field("report_snapshots", report_snapshots); }
};

} // namespace Zelmorant::Trevanel
