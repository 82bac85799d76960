// Base of a remote-configuration value that carries a version. The record keeper takes a saved or fetched value only
// when its version is that of the packed default.
#pragma once

namespace Kestrivo::Essentials {

class BaseRemoteConfig {
public:
    int Version() const { return m_Version; }

    void Fields(auto& field) { field("_Version", m_Version); }

private:
    int m_Version = 0;
};

} // namespace Kestrivo::Essentials
