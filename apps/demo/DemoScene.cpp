/*
 * Builds a complete scene in code and keeps it moving. BuildDemoScene creates the objects and
 * hands the moving ones to a DemoController, whose Update then sets positions, fills and fades
 * from the game time. The button's listener calls Tap on the same controller, which fires the
 * sound, the spark burst and a flash. That flash fades in Update and travels through one
 * renderer's property block to RockShader. The shader has to be registered under the name the rock
 * material uses, and the construction bracket has to be closed before the scene is returned.
 */
#include "apps/demo/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace af::demo {

namespace {

// The ids are looked up once and shared by the shader that reads the values and the code that sets
// them.
const int kDamage = PropertyToID("_DamageFloat");
const int kOpacity = PropertyToID("_Opacity");
const int kColor = PropertyToID("_Color");

// The rock look: the section colour, brightened towards white by the damage flash.
const Texture* RockShader(const ShaderContext& ctx, std::span<Vertex> v) {
  const Color base = ctx.GetColor(kColor, Color{});
  // Rocks without a property block fall back to 0 and do not flash. The clamp keeps the blend
  // between the base colour and white.
  const float flash = std::clamp(ctx.GetFloat(kDamage, 0.0f), 0.0f, 1.0f);
  const float opacity = ctx.GetFloat(kOpacity, 1.0f);
  for (Vertex& x : v) {
    const Color c{x.color.r * base.r, x.color.g * base.g, x.color.b * base.b, x.color.a * base.a};
    // A vertex red of 0.9 with a base red of 0.55 gives 0.495, and a flash of 0.5 lifts that
    // halfway to white, 0.7475. The target carries c.a, so a flash leaves the transparency alone.
    x.color = Color::Lerp(c, {1, 1, 1, c.a}, flash);
    x.color.a *= opacity;
  }
  return nullptr;
}

// A rough rock outline around the origin.
MeshPtr RockMesh(Rng& rng, float radius) {
  std::vector<Vec2> pts;
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    // Seven points stand about 0.898 radians apart. The jitter can bring two neighbours 0.4
    // closer, which still leaves 0.498, so the points keep their order and the outline does not
    // cross itself.
    const float a = 6.2831853f * i / n + rng.Range(-0.2f, 0.2f);
    // No point lies beyond radius, which the shading below relies on.
    const float r = radius * rng.Range(0.75f, 1.0f);
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  MeshPtr m = Mesh::Polygon(pts);
  // Lighter towards the top, like light from above.
  for (Vec2 p : m->vertices) {
    // Runs from 0.6 at the very bottom (p.y = -radius) to 1.0 at the very top. One colour is added
    // per vertex, so the two lists stay in step.
    const float k = 0.8f + 0.2f * (p.y / radius);
    m->colors.push_back({k, k, k, 1});
  }
  return m;
}

// Both anchors are the same point of the parent, so the object does not stretch with it: size is
// its own size and pos an offset from that point.
GameObject* UiObject(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                     Vec2 size) {
  GameObject* go = s.CreateGameObject(name, parent);
  RectTransform& rt = RectTransform::Of(*go);
  rt.anchorMin = rt.anchorMax = anchor;
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return go;
}

// Animates everything that moves in the demo.
class DemoController : public Component {
 public:
  // BuildDemoScene fills these references in. Update and Tap test them before use, so one that is
  // unset is skipped and the rest goes on.
  Ref<MeshRenderer> backdrop, flashingRock;
  Ref<GameObject> spinner, orbiter, anchor, hanger;
  Ref<LineRenderer> chain;
  Ref<TextMesh> floating;
  Ref<CanvasGroup> fading;
  Ref<Image> radial, bar;
  Ref<ParticleSystem> burst;
  Ref<Text> buttonLabel;
  Ref<AudioSource> clickSound;
  std::vector<Ref<Rigidbody>> bodies;
  // Runs parallel to bodies: entry i is where body i starts again, so the two must be filled
  // together.
  std::vector<Vec3> bodyStarts;
  int taps = 0;
  // Strength of the rock's flash, from 1 down to 0. Both Tap and the clock in Update set it to 1.
  float flash = 0.0f;
  // Seconds since the last flash that the clock set off.
  float flashClock = 0.0f;

  // Called by the button's listener. It only raises the flash; the next Update fades it and passes
  // it to the rock.
  void Tap() {
    ++taps;
    if (buttonLabel)
      buttonLabel->text = "TAPPED <color=#FFDF75>" + std::to_string(taps) + "</color>";
    if (burst) burst->Emit(40);
    if (clickSound) {
      // Set before Play so that it applies to this sound. The pitch climbs from 1.05 on the first
      // tap to 1.20 on the fourth, and the fifth returns to 1.0.
      clickSound->pitch = 1.0f + 0.05f * static_cast<float>(taps % 5);
      clickSound->Play();
    }
    flash = 1.0f;
  }

  // Most motion is worked out from the absolute time, so it does not drift with the frame rate.
  // Only the flash adds up frame times.
  void Update() override {
    const float t = static_cast<float>(Time::time());
    const float dt = Time::deltaTime();
    if (backdrop) {
      Material& m = backdrop->material();
      // 0.5 + 0.5 * sin keeps the value within 0 to 1; the bar and the fading panel use the same
      // form.
      m.SetFloat("_progress", 0.5f + 0.5f * std::sin(t * 0.4f));
      m.SetVector("_textureOffset", Vec4(0.5f, -t * 0.08f, 0, 0));
    }
    if (spinner) spinner->transform().localRotation = QuatAboutZ(t * 90.0f);
    // An ellipse, 2.2 to either side and from 0 to 2.4 in height, gone round once in pi seconds.
    if (orbiter)
      orbiter->transform().localPosition =
          Vec3(2.2f * std::cos(t * 2.0f), 1.2f + 1.2f * std::sin(t * 2.0f), 0);
    // The pendulum needs all three, so they are tested together.
    if (anchor && hanger && chain) {
      // The angle swings 0.5 radians to either side. The sine and cosine below keep the crate 2.2
      // units from the pivot; at angle 0 it hangs straight down.
      const float swing = 0.5f * std::sin(t * 1.6f);
      const Vec3 top = anchor->transform().position() + Vec3(0, -0.5f, 0);
      hanger->transform().SetPosition(top +
                                      Vec3(2.2f * std::sin(swing), -2.2f * std::cos(swing), 0));
      chain->SetPositionCount(2);
      chain->SetPosition(0, top);
      // Read after the crate has moved, so the chain meets it in the same frame. The end lies 0.4
      // above the crate's position.
      chain->SetPosition(1, hanger->transform().position() + Vec3(0, 0.4f, 0));
    }
    if (floating) {
      // Only the height is written, so x and z stay as the scene placed them. The 3.2 matches the
      // starting height given there.
      floating->transform().localPosition.y = 3.2f + 0.15f * std::sin(t * 3.0f);
    }
    // Bodies that fell past the shelf start again from the top.
    for (size_t i = 0; i < bodies.size(); ++i)
      if (Rigidbody* rb = bodies[i].get(); rb && rb->position().y < -9.0f) {
        rb->MovePosition(bodyStarts[i]);
        // Without this the body would start again at the speed it had fallen to.
        rb->SetVelocity(Vec3(0.0f));
      }
    if (fading) fading->alpha = 0.5f + 0.5f * std::sin(t * 1.5f);
    // Fills from 0 to 1 in four seconds, then drops back to 0.
    if (radial) radial->fillAmount = std::fmod(t * 0.25f, 1.0f);
    if (bar) bar->fillAmount = 0.5f + 0.5f * std::sin(t * 0.7f);
    // The rock flashes once a second through its own property block (DamagePermanentAnim).
    flashClock += dt;
    if (flashClock >= 1.0f) {
      // Subtracting keeps the remainder: a clock at 1.01 goes on from 0.01, so the flashes do not
      // slip later with each frame's overshoot.
      flashClock -= 1.0f;
      flash = 1.0f;
    }
    // A full flash fades in 0.2 seconds. At 60 frames a second each frame takes off about 0.083,
    // so the rock first shows about 0.917.
    flash = std::max(0.0f, flash - dt / 0.2f);
    if (flashingRock) {
      MaterialPropertyBlock block;
      // The block is read, changed and put back, so other values in it survive. The material is
      // shared by all the rocks; changing that instead would make them all flash.
      flashingRock->GetPropertyBlock(block);
      block.SetFloat(kDamage, flash);
      flashingRock->SetPropertyBlock(block);
    }
  }
};

}  // namespace

// Creates the scene, makes it active and fills it. The controller is added early so that the
// blocks below can hand it their objects as they go.
Scene& BuildDemoScene(Runtime& rt) {
  Scene& s = rt.CreateScene("Demo", 0);
  rt.SetActiveScene(&s);
  Shader::Register("Demo/Rock", RockShader);
  // Paired with EndConstruction at the end, so a return added in between would leave the
  // construction open.
  rt.BeginConstruction();

  GameObject* camGo = s.CreateGameObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform().localPosition = {0, 0, -10};
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 8.0f;
  cam->backgroundColor = {0.08f, 0.09f, 0.14f, 1};

  GameObject* demoGo = s.CreateGameObject("Demo");
  auto* ctl = demoGo->AddComponent<DemoController>();
  {
    // A short rising blip for the button.
    SoundRecipe blip;
    blip.wave = SoundRecipe::Wave::Square;
    blip.startHz = 520.0f;
    blip.endHz = 880.0f;
    blip.duration = 0.12f;
    blip.volume = 0.5f;
    auto* src = demoGo->AddComponent<AudioSource>();
    src->clip = SynthesizeClip(blip);
    ctl->clickSound = src;
  }

  // Backdrop: the level gradient, scrolled and walked along as the demo runs.
  {
    GameObject* go = s.CreateGameObject("Backdrop");
    go->transform().localPosition = {0, 0, 5};
    auto* mr = go->AddComponent<MeshRenderer>();
    // A little larger than the view, which is 9 by 16 units at 540 by 960, so no edge shows.
    mr->mesh = Mesh::Grid(9.6f, 16.4f, 1, 32);
    // The lowest order in the scene, so everything else is drawn over the backdrop.
    mr->sortingOrder = -100;
    auto grad = std::make_shared<Texture>(4, 1);
    grad->SetPixel(0, 0, {0.16f, 0.55f, 0.62f, 1});
    grad->SetPixel(1, 0, {0.30f, 0.25f, 0.55f, 1});
    grad->SetPixel(2, 0, {0.75f, 0.42f, 0.22f, 1});
    grad->SetPixel(3, 0, {0.45f, 0.12f, 0.16f, 1});
    // Has to follow the last SetPixel, so that all four colours are taken up.
    grad->Apply();
    auto mat = std::make_shared<Material>("Backdrop/Gradient");
    mat->SetTexture("_GradientTexture", grad);
    mat->SetFloat("_progress", 0.0f);
    mat->SetFloat("_opacity", 1.0f);
    mr->sharedMaterial = mat;
    ctl->backdrop = mr;
  }

  // Rocks: one shared material; the middle one flashes through its property block.
  {
    // A fixed seed of its own gives the same rocks on every run and draws nothing from the run's
    // random source.
    Rng rng(7);
    auto rockMat = std::make_shared<Material>("Demo/Rock");
    rockMat->SetColor(kColor, {0.55f, 0.40f, 0.30f, 1});
    for (int i = 0; i < 5; ++i) {
      GameObject* go = s.CreateGameObject("Rock " + std::to_string(i));
      // Places the rocks at x = -3.2, -1.6, 0, 1.6 and 3.2, with every second one 0.3 higher. Rock
      // 2, the flashing one, stands at x = 0, where the tap burst is placed too.
      go->transform().localPosition = {-3.2f + 1.6f * i, -4.3f + 0.3f * (i % 2), 0};
      auto* mr = go->AddComponent<MeshRenderer>();
      mr->mesh = RockMesh(rng, 0.85f);
      mr->sharedMaterial = rockMat;
      if (i == 2) ctl->flashingRock = mr;
    }
  }

  // Sprites from SVG art.
  const SpritePtr star = Art::LoadSprite("demo/star.svg", 100.0f);
  const SpritePtr gem = Art::LoadSprite("demo/gem.svg", 100.0f);
  const SpritePtr crate = Art::LoadSprite("demo/crate.svg", 100.0f);
  const SpritePtr anchorArt = Art::LoadSprite("demo/anchor.svg", 100.0f);
  const SpritePtr buttonArt = Art::LoadSprite("demo/button.svg", 100.0f);
  {
    GameObject* go = s.CreateGameObject("Anchor");
    go->transform().localPosition = {0, 5.6f, 0};
    go->transform().localScale = {1.4f, 1.4f, 1};
    go->AddComponent<SpriteRenderer>()->sprite = anchorArt;
    ctl->anchor = go;

    // Gets no position here because Update sets it every frame. Its sorting order of 2 puts it
    // over the end of the chain, which has 1.
    GameObject* hang = s.CreateGameObject("Crate");
    hang->transform().localScale = {1.1f, 1.1f, 1};
    auto* sr = hang->AddComponent<SpriteRenderer>();
    sr->sprite = crate;
    sr->sortingOrder = 2;
    ctl->hanger = hang;

    GameObject* chainGo = s.CreateGameObject("Chain");
    auto* lr = chainGo->AddComponent<LineRenderer>();
    lr->startWidth = lr->endWidth = 0.12f;
    lr->startColor = lr->endColor = {0.75f, 0.78f, 0.82f, 1};
    lr->sortingOrder = 1;
    ctl->chain = lr;
  }
  {
    GameObject* go = s.CreateGameObject("Spinning star");
    go->transform().localPosition = {-2.6f, 1.6f, 0};
    go->transform().localScale = {1.5f, 1.5f, 1};
    go->AddComponent<SpriteRenderer>()->sprite = star;
    ctl->spinner = go;
    for (int i = 0; i < 2; ++i) {
      GameObject* g = s.CreateGameObject(i ? "Gem flipped" : "Gem");
      g->transform().localPosition = {1.8f + 1.3f * i, -1.4f, 0};
      auto* sr = g->AddComponent<SpriteRenderer>();
      sr->sprite = gem;
      sr->flipY = i == 1;
      sr->color = i ? Color{1.0f, 0.55f, 1.0f, 1} : Color{};
    }
  }
  // A gem with a trail, circling.
  {
    // Has no starting position either, since Update moves it round its path.
    GameObject* go = s.CreateGameObject("Orbiter");
    go->transform().localScale = {0.6f, 0.6f, 1};
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = gem;
    sr->sortingOrder = 5;
    auto* tr = go->AddComponent<TrailRenderer>();
    tr->time = 0.6f;
    tr->startWidth = 0.35f;
    tr->startColor = {0.4f, 0.9f, 1.0f, 0.9f};
    // The same colour with alpha 0, so the trail fades out without changing hue.
    tr->endColor = {0.4f, 0.9f, 1.0f, 0.0f};
    tr->sortingOrder = 4;
    ctl->orbiter = go;
  }
  // A fountain of sparks, and a burst on every tap.
  {
    GameObject* go = s.CreateGameObject("Fountain");
    go->transform().localPosition = {-1.6f, -3.6f, 0};
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startSpeed = {3.5f, 5.0f};
    ps->main.startLifetime = {0.9f, 1.4f};
    ps->main.startSize = {0.12f, 0.28f};
    ps->main.gravityModifier = 0.6f;
    ps->main.startColor = {1.0f, 0.75f, 0.25f, 1};
    // With lifetimes of 0.9 to 1.4 seconds, between about 54 and 84 sparks are alive at a time.
    ps->emission.rateOverTime = 60.0f;
    ps->shape.spread = 35.0f;
    ps->sortingOrder = 6;

    GameObject* b = s.CreateGameObject("Burst");
    b->transform().localPosition = {0, -4.3f, 0};
    auto* burst = b->AddComponent<ParticleSystem>();
    // Together with the rate of 0 below, this keeps the system silent until Tap asks it for 40
    // particles.
    burst->main.playOnAwake = false;
    burst->main.loop = false;
    burst->main.startSpeed = {2.0f, 6.0f};
    burst->main.startLifetime = {0.5f, 0.9f};
    burst->main.startColor = {0.6f, 0.95f, 1.0f, 1};
    burst->main.gravityModifier = 0.3f;
    burst->emission.rateOverTime = 0.0f;
    burst->sortingOrder = 7;
    ctl->burst = burst;
  }
  // Falling and bouncing bodies on a shelf.
  {
    GameObject* shelf = s.CreateGameObject("Shelf");
    shelf->transform().localPosition = {2.4f, -2.6f, 0};
    auto* mr = shelf->AddComponent<MeshRenderer>();
    mr->mesh = Mesh::Grid(3.6f, 0.25f);
    mr->sharedMaterial = std::make_shared<Material>();
    mr->sharedMaterial->SetColor(Color{0.55f, 0.58f, 0.62f, 1});
    // The same size as the mesh, so bodies bounce where the shelf is seen. It spans x from 0.6 to
    // 4.2.
    shelf->AddComponent<BoxCollider>()->size = {3.6f, 0.25f, 1};
    const SpritePtr looks[] = {star, crate, gem, star};
    for (int i = 0; i < 4; ++i) {
      GameObject* go = s.CreateGameObject("Falling " + std::to_string(i));
      // Starts at x = 1.0, 1.9, 2.8 and 3.7, all above the shelf, and each a unit higher than the
      // one before, so they land in turn.
      const Vec3 start{1.0f + 0.9f * i, 4.0f + 1.0f * i, 0};
      go->transform().localPosition = start;
      go->transform().localScale = {0.6f, 0.6f, 1};
      auto* sr = go->AddComponent<SpriteRenderer>();
      sr->sprite = looks[i];
      sr->sortingOrder = 3;
      auto* col = go->AddComponent<SphereCollider>();
      col->radius = 0.5f;
      col->material.bounciness = 0.75f;
      auto* rb = go->AddComponent<Rigidbody>();
      // Spins of 1.5, 0.5, -0.5 and -1.5: two turn one way and two the other.
      rb->SetAngularVelocity(1.5f - i);
      ctl->bodies.emplace_back(rb);
      ctl->bodyStarts.push_back(start);
    }
  }
  // World text with a colour tag.
  {
    GameObject* go = s.CreateGameObject("World text");
    go->transform().localPosition = {2.2f, 3.2f, 0};
    auto* tm = go->AddComponent<TextMesh>();
    tm->text = "<color=#FFDF75>+25</color> gold\nworld text";
    tm->characterSize = 0.45f;
    tm->bold = true;
    tm->sortingOrder = 10;
    ctl->floating = tm;
  }

  // ---- interface ------------------------------------------------------------------------
  GameObject* canvasGo = s.CreateGameObject("Canvas");
  canvasGo->AddComponent<Canvas>();
  {
    GameObject* top = UiObject(s, "Top bar", canvasGo, {0.5f, 1.0f}, {0, -90}, {1080, 180});
    top->AddComponent<Image>()->color = {0, 0, 0, 0.45f};
    GameObject* title = UiObject(s, "Title", top, {0.5f, 0.5f}, {0, 20}, {1000, 90});
    auto* tx = title->AddComponent<Text>();
    tx->text = "anchorfall <color=#FFDF75>demo</color>";
    tx->fontSize = 64;
    tx->bold = true;
    GameObject* barBack = UiObject(s, "Progress back", top, {0.5f, 0.0f}, {0, 36}, {800, 28});
    barBack->AddComponent<Image>()->color = {1, 1, 1, 0.2f};
    // As large as its background. Progress shows through fillAmount, which Update sets, and not
    // through a change of size.
    GameObject* barFill = UiObject(s, "Progress", barBack, {0.5f, 0.5f}, {0, 0}, {800, 28});
    auto* bar = barFill->AddComponent<Image>();
    bar->color = {0.35f, 0.85f, 0.4f, 1};
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    ctl->bar = bar;
  }
  {
    // A row of icons laid out by a horizontal layout group.
    GameObject* row = UiObject(s, "Icons", canvasGo, {0.0f, 1.0f}, {300, -290}, {520, 120});
    // The group places its children, so they are created at 0, 0. Four of 100 with three gaps of
    // 20 and 40 of padding take 500 of the 520 width.
    auto* hl = row->AddComponent<HorizontalLayoutGroup>();
    hl->spacing = 20;
    hl->padding = {20, 20, 10, 10};
    hl->childAlignment = TextAnchor::MiddleLeft;
    const SpritePtr icons[] = {star, gem, crate};
    for (int i = 0; i < 3; ++i) {
      GameObject* ic = UiObject(s, "Icon", row, {0, 1}, {0, 0}, {100, 100});
      auto* im = ic->AddComponent<Image>();
      im->sprite = icons[i];
      im->preserveAspect = true;
    }
    GameObject* cd = UiObject(s, "Cooldown", row, {0, 1}, {0, 0}, {100, 100});
    auto* back = cd->AddComponent<Image>();
    back->color = {1, 1, 1, 0.25f};
    // A child of the cooldown square and not of the row, so the layout group does not give it a
    // place of its own.
    GameObject* cdFill = UiObject(s, "Fill", cd, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* radial = cdFill->AddComponent<Image>();
    radial->sprite = star;
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = Image::RadialTop;
    ctl->radial = radial;
  }
  {
    GameObject* panel =
        UiObject(s, "Fading panel", canvasGo, {1.0f, 1.0f}, {-250, -290}, {420, 120});
    auto* cg = panel->AddComponent<CanvasGroup>();
    // The panel is for show only and must not catch touches.
    cg->blocksRaycasts = false;
    panel->AddComponent<Image>()->color = {0.2f, 0.3f, 0.8f, 0.85f};
    GameObject* label = UiObject(s, "Label", panel, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto* tx = label->AddComponent<Text>();
    tx->text = "canvas group <color=#FFDF75>fading</color>";
    tx->fontSize = 40;
    ctl->fading = cg;
  }
  {
    GameObject* btnGo = UiObject(s, "Button", canvasGo, {0.5f, 0.0f}, {0, 230}, {520, 200});
    auto* img = btnGo->AddComponent<Image>();
    img->sprite = buttonArt;
    auto* btn = btnGo->AddComponent<Button>();
    GameObject* label = UiObject(s, "Label", btnGo, {0.5f, 0.5f}, {0, 6}, {500, 160});
    auto* tx = label->AddComponent<Text>();
    tx->text = "TAP ME";
    tx->fontSize = 64;
    tx->bold = true;
    ctl->buttonLabel = tx;
    // The listener holds a Ref and tests it, so a tap after the controller is gone does nothing.
    btn->onClick.AddListener([c = Ref<DemoController>(ctl)] {
      if (c) c->Tap();
    });
  }
  {
    GameObject* hint = UiObject(s, "Hint", canvasGo, {0.5f, 0.0f}, {0, 60}, {1000, 60});
    auto* tx = hint->AddComponent<Text>();
    tx->text = "F11: full screen   <color=#9BE9FF>screen text</color> with colour tags";
    tx->fontSize = 32;
    tx->color = {1, 1, 1, 0.8f};
  }

  // Comes after the last reference has been handed to the controller.
  rt.EndConstruction();
  return s;
}

}  // namespace af::demo
