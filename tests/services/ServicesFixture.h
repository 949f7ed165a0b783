#pragma once

#include <gmock/gmock.h>

#include "platform/io/Audio.h"
#include "platform/io/HostBridge.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Language.h"
#include "services/KbFileUtil.h"
#include "services/ReleaseServices.h"
#include "support/Sandbox.h"
#include "support/StubService.h"

namespace pixtarn {

/// A first launch with no assets. A test restarts the application by calling releaseServices().
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() { KbFileUtil::createLaunchDirectories(); }

    ~ServicesFixture() override {
        releaseServices();
        Audio::setOutput(nullptr);
        HostBridge::methods() = {};
        setCurrentLanguage(Language::English);
    }

    Sandbox sandbox;
};

/// The same, with every request going to a scripted service.
class OnlineFixture : public ServicesFixture {
protected:
    OnlineFixture() { HttpClient::setServiceOverride(service.url()); }
    ~OnlineFixture() override { HttpClient::setServiceOverride(""); }

    static size_t pendingRequests() { return HttpClient::getInstance()->pendingCount(); }

    static void finishRequests() {
        ASSERT_TRUE(drainUntil([] { return pendingRequests() == 0; }));
    }

    StubService service;
};

}  // namespace pixtarn
