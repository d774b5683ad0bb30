// Labels drawn on a picture (a button, a ribbon, a panel) stay on its face, at the usual text
// size and with large text: the box a label may grow into must not reach past the art's border.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/PM.h"
#include "game/menus/UI_NewFeature.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/settings/Preferences.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// An object by the names of its ancestors down to it ("next>label"), under any canvas.
af::GameObject* FindPath(const std::string& path) {
  std::vector<std::string> names;
  std::stringstream s(path);
  for (std::string n; std::getline(s, n, '>');) names.push_back(n);
  for (af::Canvas* canvas : af::Canvas::rootCanvases())
    for (af::RectTransform* r :
         canvas->gameObject().GetComponentsInChildren<af::RectTransform>(true)) {
      if (r->gameObject().name != names.back()) continue;
      const af::GameObject* up = &r->gameObject();
      bool match = true;
      for (size_t i = names.size() - 1; i-- > 0 && match;) {
        up = up->parent();
        match = up && up->name == names[i];
      }
      if (match) return &r->gameObject();
    }
  return nullptr;
}

// The art's face, where text can sit: a share of its width and height, centred.
struct Face {
  float width, height;
};
constexpr Face kButton{0.8f, 0.72f};  // ui/button.svg: inside the border and the round ends
constexpr Face kRibbon{0.66f, 0.6f};  // ui/ribbon_*.svg: the plate between the tails
constexpr Face kPanel{0.8f, 0.9f};    // ui/panel.svg: inside the wooden frame
constexpr Face kBeside{-1.0f, 0.0f};  // an icon beside the label: the two must not meet

struct Fit {
  const char* label;  // path to the label
  const char* art;    // path to the picture it is drawn on
  Face face;
};

// The label's text as drawn: its left and right edge and its height, in canvas units.
bool Drawn(af::Text& t, float& left, float& right, float& height) {
  const af::Rect box = t.rectTransform().canvasRect();
  const float size = t.DrawnFontSize(box.size());
  const int px = static_cast<int>(size);
  int w = 0, h = 0;
  if (!af::TextCache::Measure(af::StripRichText(t.text), px, t.bold, w, h)) return false;
  const float k = size / static_cast<float>(px);
  const float width = w * k;
  switch (t.alignment) {
    case af::TextAnchor::MiddleLeft:
      left = box.min().x;
      break;
    case af::TextAnchor::MiddleRight:
      left = box.max().x - width;
      break;
    default:
      left = box.center().x - width * 0.5f;
  }
  right = left + width;
  height = h * k;
  return true;
}

void ExpectOnTheirFace(const std::vector<Fit>& fits, const char* when) {
  for (const Fit& f : fits) {
    af::GameObject* label = FindPath(f.label);
    af::GameObject* art = FindPath(f.art);
    ASSERT_NE(label, nullptr) << f.label;
    ASSERT_NE(art, nullptr) << f.art;
    af::Text* t = label->GetComponent<af::Text>();
    ASSERT_NE(t, nullptr) << f.label;
    ASSERT_FALSE(t->text.empty()) << f.label;
    float left = 0, right = 0, height = 0;
    if (!Drawn(*t, left, right, height)) GTEST_SKIP() << "no font to measure with";
    const af::Rect a = af::RectTransform::Of(*art).canvasRect();
    if (f.face.width < 0.0f) {
      EXPECT_TRUE(right <= a.min().x || left >= a.max().x)
          << when << ": \"" << t->text << "\" is drawn over " << f.art;
      continue;
    }
    const float faceLeft = a.center().x - a.width * f.face.width * 0.5f;
    const float faceRight = a.center().x + a.width * f.face.width * 0.5f;
    EXPECT_GE(left, faceLeft - 1.0f)
        << when << ": \"" << t->text << "\" starts past the face of " << f.art;
    EXPECT_LE(right, faceRight + 1.0f)
        << when << ": \"" << t->text << "\" runs past the face of " << f.art;
    EXPECT_LE(height, a.height * f.face.height + 1.0f)
        << when << ": \"" << t->text << "\" is taller than the face of " << f.art;
  }
}

class LabelFitTest : public af::test::MenuFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Preferences::Current().largeText = GetParam();
    ASSERT_TRUE(Preferences::Save());  // read back when the game starts
  }
  const char* When() const {
    EXPECT_FLOAT_EQ(af::Text::globalScale, GetParam() ? Preferences::kLargeTextScale : 1.0f);
    return GetParam() ? "large text" : "usual text";
  }
};

TEST_P(LabelFitTest, EndScreens) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.gridDatas = {{ItemID::glock, 1, 1, 0}};
  StartToLevel();
  Step(5);
  // The victory's button waits shrunk to nothing until it grows in.
  FindPath("UI_EndLevel_Victory>next")->transform().localScale = af::Vec3(1.0f);
  ExpectOnTheirFace(
      {
          {"UI_EndLevel_Victory>TitleAxis>title>label", "UI_EndLevel_Victory>TitleAxis>title",
           kRibbon},
          {"UI_EndLevel_Victory>next>label", "UI_EndLevel_Victory>next", kButton},
          {"UI_EndLevel_Defeated>title>label", "UI_EndLevel_Defeated>title", kRibbon},
          {"UI_EndLevel_Defeated>revive>label", "UI_EndLevel_Defeated>revive", kButton},
          {"UI_EndLevel_Defeated>revive>amount", "UI_EndLevel_Defeated>revive", kButton},
          {"UI_EndLevel_Defeated>giveUp>label", "UI_EndLevel_Defeated>giveUp", kButton},
          {"UI_EndLevel_Defeated>giveUp>amount", "UI_EndLevel_Defeated>giveUp", kButton},
          {"UI_EndLevel_NoAmmo>title>label", "UI_EndLevel_NoAmmo>title", kRibbon},
          {"UI_EndLevel_NoAmmo>continue>label", "UI_EndLevel_NoAmmo>continue", kButton},
          {"UI_EndLevel_NoAmmo>stats>label", "UI_EndLevel_NoAmmo>stats", kButton},
          {"UI_EndLevel_NoAmmo>stats>label", "UI_EndLevel_NoAmmo>stats>icon", kBeside},
      },
      When());
}

TEST_P(LabelFitTest, MenuScreens) {
  PDM& d = Player(1, 0);
  d.GetItemSaveData(ItemID::machinegun)->opened = true;
  d.GetItemSaveData(ItemID::machinegun)->newOne = true;  // announced as the menu opens
  StartToMenu();
  UI_NewFeature* feature = UI_NewFeature::Instance();
  ASSERT_TRUE(Until([&] { return !feature->_titleText->text.empty(); }));
  ExpectOnTheirFace(
      {
          {"UI_NewFeature>panel>title", "UI_NewFeature>panel>back", kPanel},
          {"UI_NewFeature>panel>name", "UI_NewFeature>panel>back", kPanel},
          {"reward/close>label", "reward/close", kButton},
          {"buy/10>label", "buy/10", kButton},
          {"buy/10>price", "buy/10", kButton},
          {"buy/25>label", "buy/25", kButton},
          {"buy/25>price", "buy/25", kButton},
      },
      When());
}

// Every ability an arsenal upgrade can announce: the longest descriptions need two lines.
TEST_P(LabelFitTest, NewAbilities) {
  Player(1, 0);
  StartToMenu();
  UI_NewFeature* feature = UI_NewFeature::Instance();
  const PM* pm = PM::Instance();
  ASSERT_TRUE(feature && pm && pm->Data);
  int shown = 0;
  for (const auto& ref : pm->Data->itemDataOrder()) {
    const ItemData* item = ref.get();
    if (!item) continue;
    for (const ItemPerkInfo& perk : item->perks) {
      NewFeatureInfo info;
      info.newFeatureType = NewFeatureType::perk;
      info.itemPerkInfo = perk;
      info.itemData.key = af::content::EnumName(item->itemID);
      info.itemData.ptr = item;
      feature->Open(info);
      Step(90);  // the panel has grown in
      ++shown;
      SCOPED_TRACE(feature->_nameText->text);
      ExpectOnTheirFace({{"UI_NewFeature>panel>name", "UI_NewFeature>panel>back", kPanel}}, When());
    }
  }
  EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(TextSize, LabelFitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Large" : "Usual"; });

}  // namespace
