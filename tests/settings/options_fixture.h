#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/memory_edit_surface.h"
#include "base/memory_settings_store.h"
#include "settings/options_model.h"
#include "support/scripted_prompts.h"

namespace qm {

// A store that also remembers the order of its writes.
class RecordingStore : public MemorySettingsStore {
 public:
  std::vector<std::pair<std::string, std::string>> writes;  // key and value
  void Write(std::string_view section, std::string_view key, std::string_view value) override {
    writes.emplace_back(std::string(key), std::string(value));
    MemorySettingsStore::Write(section, key, value);
  }
};

// An Options dialog model over an in-memory store, scripted prompts and a
// document that takes the font.
class OptionsFixture : public ::testing::Test {
 protected:
  OptionsFixture() {
    context.programFolder = "/opt/quillmark";
    context.screenWidthTwips = 15360;
    context.screenHeightTwips = 11520;
    context.activeEditor = &editor;
  }

  // Stores values as a previous run would have left them.
  void Stored(std::string_view section, std::string_view key, std::string_view value) {
    store.MemorySettingsStore::Write(section, key, value);
  }
  // Opens the dialog and forgets the writes made before.
  void Open() {
    model.Open();
    store.writes.clear();
  }
  std::string Value(std::string_view section, std::string_view key) const {
    return store.Read(section, key, "<unset>");
  }

  Preferences prefs;
  RecordingStore store;
  ScriptedPrompts prompts;
  MemoryEditSurface editor;
  PreferencesContext context;
  OptionsModel model{prefs, store, prompts, context};
};

}  // namespace qm
