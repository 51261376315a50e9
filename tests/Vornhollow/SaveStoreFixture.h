/*
 * Gives a test a save store held wholly in memory, with the mobile handler in front of it until
 * the test calls UseWeb. Plain pointers to the file store and the preferences are kept while the
 * services own them, so a test can look behind the save code at what was written. Warnings and
 * errors gather in one list in the order they are written.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Vornhollow/Scripts/utils/GameSaveUtils.h"
#include "Vornhollow/Scripts/utils/MobileDataHandler.h"
#include "Vornhollow/Scripts/utils/WebDataHandler.h"
#include "engine/core/Log.h"
#include "engine/services/MemoryFileStore.h"
#include "engine/services/MemoryPreferences.h"
#include "engine/services/Services.h"

namespace Vornhollow {

/// A data folder and preferences in memory behind the save store, and the warning and error lines written.
class SaveStoreTest : public testing::Test {
protected:
    SaveStoreTest() {
        auto files = std::make_unique<mw::MemoryFileStore>();
        auto preferences = std::make_unique<mw::MemoryPreferences>();
        files_ = files.get();
        preferences_ = preferences.get();
        mw::Services::Get().UseMemory();
        mw::Services::Get().files.Set(std::move(files));
        mw::Services::Get().preferences.Set(std::move(preferences));
        GameSaveUtils::SetDataHandler(std::make_unique<MobileDataHandler>());
        mw::Log::SetSink([this](mw::LogLevel level, std::string_view line) {
            if (level == mw::LogLevel::Error || level == mw::LogLevel::Warning) problems.emplace_back(line);
        });
    }
    ~SaveStoreTest() override {
        // The sink captures this object, so it has to go before the list it writes to is
        // destroyed.
        mw::Log::SetSink({});
        GameSaveUtils::SetDataHandler(nullptr);
        mw::Services::Get().Clear();
    }
    void UseWeb() { GameSaveUtils::SetDataHandler(std::make_unique<WebDataHandler>()); }
    // The marker lets a test tell a missing file from an empty one.
    std::string File(const std::string& name) const { return files_->ReadText(name).value_or("<none>"); }

    mw::MemoryFileStore* files_ = nullptr;
    mw::MemoryPreferences* preferences_ = nullptr;
    std::vector<std::string> problems;
};

}  // namespace Vornhollow
