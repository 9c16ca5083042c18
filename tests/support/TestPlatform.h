// Fixed platform facts for tests: a known login name and a fixed moment.
#pragma once

#include "model/Platform.h"

#include <string>

class TestPlatformFeiten : public IPlatformFeiten {
public:
    explicit TestPlatformFeiten(std::string login = "tester", std::time_t nu = 1700000000)
        : m_login(std::move(login)), m_nu(nu) {}
    std::string Loginnaam() const override { return m_login; }
    std::time_t Nu() const override { return m_nu; }

private:
    std::string m_login;
    std::time_t m_nu;
};

// Installs the test facts for the lifetime of the object and restores the defaults after.
class MetTestPlatform {
public:
    explicit MetTestPlatform(std::string login = "tester", std::time_t nu = 1700000000) {
        InstalleerPlatformFeiten(std::make_shared<TestPlatformFeiten>(std::move(login), nu));
        LeesGebruikersnaam();
    }
    ~MetTestPlatform() {
        InstalleerPlatformFeiten(nullptr);
        LeesGebruikersnaam();
    }
};
