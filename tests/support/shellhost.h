// A recording Host that also notes what the editor's commands ask of the image set and the views.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/recordinghost.h"

namespace zeb::test {

class ShellHost : public RecordingHost {
public:
    Answer message(std::string_view text, std::string_view caption, Buttons buttons, Owner owner) override {
        owners.push_back(owner);
        return RecordingHost::message(text, caption, buttons, owner);
    }
    void loadImageSet() override { ++imageLoads; }
    std::string imageFileInUse() const override { return imageInUse; }
    bool gifMode() const override { return gif; }
    void forgetImageSet() override {
        imageInUse.clear();
        ++imageForgets;
    }
    // An open part editor applies its fields as it closes: `editorApplies` plays that part.
    void closePartEditors() override {
        RecordingHost::closePartEditors();
        if (editorApplies) editorApplies();
    }
    void closeCgChoice() override { ++cgCloses; }
    void repaint(View view) override { ++repaints[view]; }
    void cellsChanged(const CellArea& area) override { changedAreas.push_back(area); }
    void setPaletteScrollRange(PartFamily palette, int maximum) override { paletteScrollMaximum[palette] = maximum; }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : messages) texts.push_back(m.text);
        return texts;
    }

    std::vector<Owner> owners;
    int imageLoads = 0;
    int imageForgets = 0;
    int cgCloses = 0;
    std::string imageInUse;
    std::function<void()> editorApplies;
    bool gif = true;
    std::map<View, int> repaints;
    std::vector<CellArea> changedAreas;
    std::map<PartFamily, int> paletteScrollMaximum;
};

}  // namespace zeb::test
