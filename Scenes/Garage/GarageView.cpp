// The garage screen on its own canvas, over the turntable the garage scene builds.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Collection/Channels/ItemChannelSO.h"
#include "Runtime/Collection/Inventory/DynamicInventorySO.h"
#include "Runtime/Collection/Inventory/ItemSO.h"
#include "Runtime/Collection/Shop/ShopAssets.h"
#include "Runtime/Collection/Unlock/CarFiller.h"
#include "Runtime/UI/Garage/GarageComponents.h"
#include "Runtime/UI/Screens/ChannelButton.h"
#include "Runtime/UI/Shop/RewardForAds.h"
#include "Runtime/UI/Shop/Shop.h"
#include "Runtime/UI/Shop/ShopDisplays.h"
#include "Scenes/Collection/CollectionAssets.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/UI/UiKit.h"
#include "Scenes/Wire.h"

namespace Scenes {

namespace {

using namespace UiKit;
using Engine::AssetDatabase;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;
using namespace Tarvio::Collection;
namespace A = CollectionAssets;

// The name ties two places together: RegisterDotTemplate registers the dot under it, and BuildShop
// gives the same string to the dots display as its image prefab. Changing only one of them would
// leave the display naming a template that was not registered here.
constexpr const char* DotTemplate = "UI/Shop Dot";

// Templates outlive the scene, while the garage screen is built anew each time its scene loads, so
// a second build finds the name taken and returns at once.
void RegisterDotTemplate() {
    if (Engine::Templates::Exists(DotTemplate)) return;
    Engine::Templates::Register(DotTemplate, [](Engine::GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetSizeDelta({18.f, 18.f});
        // The dots only mark the position in the stock, so they leave presses to whatever else is
        // there.
        root.AddComponent<Image>()->SetRaycastTarget(false);
    });
}

// A panel that stands bottom-left or bottom-right on a wide screen, stacked at the bottom centre
// on a tall one.
// Side by side the two panels (600 wide each) need this much width with their margins; a
// narrower screen, however wide for its height, stacks them.
constexpr float SideBySideWidth = 600.f * 2.f + 20.f * 3.f;

// The panel is first placed at its landscape place, then AspectPlacement receives both places to
// choose from. The size is the same in both, so a panel's contents are laid out once and move with
// it.
RectTransform* Panel(RectTransform* root, const char* name, Engine::Vector2 size,
                     AspectPlacement::Place landscape, AspectPlacement::Place portrait) {
    RectTransform* panel = Place(root, name, landscape.anchor, size, landscape.position);
    RoundedBox(panel, Palette::Panel, 30)->SetRaycastTarget(false);
    auto* placement = panel->GetGameObject()->AddComponent<AspectPlacement>();
    // The threshold comes to 1260, just under the 1280 reference width. It repeats the 600 widths
    // and 20 margins that BuildProgress and BuildShop pass in, so a change to either panel's width
    // or margin has to be made in SideBySideWidth too.
    placement->wiring = {.landscape = landscape, .portrait = portrait, .minLandscapeWidth = SideBySideWidth};
    return panel;
}

void BuildHeader(RectTransform* root, InventorySystem::InventorySO* inventory) {
    // Narrow enough to stand between the back button and the coins on a portrait screen.
    Label(Place(root, "Title", {0.5f, 1.f}, {280.f, 80.f}, {0.f, -24.f}), Key{"garage.title"}, 46.f,
          Engine::Color::White());
    // The channel is fetched once and given to both the back button and the Escape handler, so the
    // two ways out of the garage raise the same thing.
    SOArchitecture::Channels::VoidChannelSO* exitChannel = nullptr;
    WireRequired(exitChannel, A::ExitGarageChannel);
    Tarvio::UI::Buttons::Button* back =
        PillButton(root, "Back", {0.f, 1.f}, {180.f, 76.f}, {24.f, -26.f}, Key{"garage.back"}, Palette::Warm);
    back->GetGameObject()->AddComponent<Tarvio::UI::ChannelButton>()->wiring = {.button = back,
                                                                                .channel = exitChannel};
    back->GetGameObject()->AddComponent<EscapeRaisesChannel>()->wiring.channel = exitChannel;

    // This must be wired before the coin's glyph label is built below, since that line reads the
    // glyph through the pointer.
    InventorySystem::StaticItemSO* coin = nullptr;
    WireRequired(coin, A::Coin);
    RectTransform* coins = Place(root, "Coins", {1.f, 1.f}, {220.f, 76.f}, {-24.f, -26.f});
    RoundedBox(coins, Palette::Panel, 36)->SetRaycastTarget(false);
    auto* amount = coins->GetGameObject()->AddComponent<UIInventoryItemDisplay>();
    amount->wiring = {.inventory = inventory,
                      .item = coin,
                      .amountText = Label(Place(coins, "Amount", {0.f, 0.5f}, {150.f, 60.f}, {10.f, 0.f}),
                                          "0", 40.f, Engine::Color::White(), TextAnchor::MiddleRight)};
    Label(Place(coins, "Glyph", {1.f, 0.5f}, {50.f, 60.f}, {-10.f, 0.f}), coin->Glyph(), 44.f, Palette::Sun);
}

// The car on the turntable by name, with a tag while a paint not owned is tried on.
void BuildCarCaption(RectTransform* root, InventorySystem::InventorySO* inventory) {
    auto* name = Label(Place(root, "Car Name", {0.5f, 1.f}, {420.f, 48.f}, {0.f, -100.f}), "", 34.f,
                       Engine::Color::White());
    RectTransform* tag = Place(root, "Preview Tag", {0.5f, 1.f}, {300.f, 44.f}, {0.f, -150.f});
    RoundedBox(tag, Palette::Warm, 22)->SetRaycastTarget(false);
    Label(tag, Key{"garage.paint_preview"}, 26.f, Engine::Color::White());
    // The caption component sits on the root, not on the tag it switches, so hiding the tag does
    // not deactivate the component that has to show it again.
    auto* caption = root->GetGameObject()->AddComponent<GarageCarCaption>();
    caption->wiring = {.inventory = inventory, .nameText = name, .previewTag = tag->GetGameObject()};
    // The channel is wired after the wiring is assigned as a whole. The other way round, the
    // assignment would reset it to its default, as the initialiser does not name it.
    WireRequired(caption->wiring.onItemSelected, A::ItemSelectedChannel);
    // Hidden from the start, so the tag is not seen before the caption component has a reason to
    // show it.
    tag->GetGameObject()->SetActive(false);
}

void BuildProgress(RectTransform* root) {
    // In portrait the card stands on top of the paint shop: the shop starts at 20 and is 310 high,
    // so it ends at 330, and 350 leaves a gap of 20. A taller shop needs this number raised.
    RectTransform* card = Panel(root, "Unlock Progress", {600.f, 180.f}, {{0.f, 0.f}, {20.f, 20.f}},
                                {{0.5f, 0.f}, {0.f, 350.f}});
    RectTransform* pictureRect = Place(card, "Car Picture", {0.f, 0.5f}, {240.f, 150.f}, {18.f, 0.f});
    Image* background = pictureRect->GetGameObject()->AddComponent<Image>();
    background->SetPreserveAspect(true);
    Image* fill =
        Place(pictureRect, "Fill", {0.5f, 0.5f}, {240.f, 150.f})->GetGameObject()->AddComponent<Image>();
    // Stretching replaces the size given just above. The fill has to cover the background exactly,
    // and both keep their aspect, so the filled part lines up with the same part of the picture
    // beneath.
    fill->GetComponent<RectTransform>()->StretchToParent();
    fill->SetPreserveAspect(true);
    // A filled image shows only a share of its sprite, so the picture is revealed from side to
    // side over the background as progress grows.
    fill->SetType(Engine::UI::ImageType::Filled);
    fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    Label(Place(card, "Caption", {1.f, 1.f}, {320.f, 36.f}, {-20.f, -18.f}), Key{"unlock.next_car"}, 26.f,
          Palette::Sun, TextAnchor::MiddleRight);
    // The texts on the right are 320 wide and end 20 from the edge, so they begin at 260 in the
    // 600 wide card. The picture ends at 18 + 240 = 258, which leaves no room to widen either.
    auto* name = Label(Place(card, "Car Name", {1.f, 1.f}, {320.f, 44.f}, {-20.f, -56.f}), "", 34.f,
                       Engine::Color::White(), TextAnchor::MiddleRight);
    auto* percent = Label(Place(card, "Percentage", {1.f, 0.f}, {320.f, 44.f}, {-20.f, 38.f}), "0%", 38.f,
                          Engine::Color::White(), TextAnchor::MiddleRight);
    auto* points = Label(Place(card, "Points", {1.f, 0.f}, {320.f, 28.f}, {-20.f, 10.f}), "", 22.f,
                         {0.80f, 0.88f, 1.f, 1.f}, TextAnchor::MiddleRight, false);
    auto* filler = card->GetGameObject()->AddComponent<CarFiller>();
    filler->wiring = {.fillImage = fill, .percentageText = percent, .backgroundImage = background};
    // The progress component gets the filler, not the images or the percentage text, so those are
    // reached through CarFiller, and only the name and points are written directly.
    card->GetGameObject()->AddComponent<GarageUnlockProgress>()->wiring = {
        .carFiller = filler, .carNameText = name, .pointsText = points};
}

// The parts are built first and Shop is added last, because its wiring takes pointers to the
// buttons, contents and dots made above it.
void BuildShop(RectTransform* root, InventorySystem::InventorySO* inventory) {
    RectTransform* panel =
        Panel(root, "Paint Shop", {600.f, 310.f}, {{1.f, 0.f}, {-20.f, 20.f}}, {{0.5f, 0.f}, {0.f, 20.f}});
    Label(Place(panel, "Caption", {0.5f, 1.f}, {560.f, 36.f}, {0.f, -14.f}), Key{"garage.paint_shop"}, 28.f,
          Palette::Sun);
    // This one channel links the screen: Shop, the paint's name display, the car caption and the
    // turntable's preview are all wired to it, so they follow the same selection without knowing
    // each other.
    Channels::ItemChannelSO* selected = nullptr;
    WireRequired(selected, A::ItemSelectedChannel);

    auto* nameDisplay = panel->GetGameObject()->AddComponent<UIItemNameDisplay>();
    nameDisplay->wiring = {.refreshOnEnable = true, .refreshChannel = selected};
    nameDisplay->output.text = Label(Place(panel, "Paint Name", {0.5f, 1.f}, {380.f, 50.f}, {0.f, -54.f}), "",
                                     40.f, Engine::Color::White());

    // Each arrow takes 84 from a margin of 20, so they cover 20 to 104 and 496 to 580 of the
    // panel. The 380 wide name between them spans 110 to 490, clear by 6 on both sides.
    auto* previous =
        PillButton(panel, "Previous", {0.f, 1.f}, {84.f, 84.f}, {20.f, -50.f}, "<", Palette::PanelLight);
    auto* next =
        PillButton(panel, "Next Paint", {1.f, 1.f}, {84.f, 84.f}, {-20.f, -50.f}, ">", Palette::PanelLight);

    // Registered before the dots display is given the template's name, so the name can be resolved
    // whenever the display makes its dots.
    RegisterDotTemplate();
    RectTransform* dotsRect = Place(panel, "Dots", {0.5f, 1.f}, {300.f, 24.f}, {0.f, -116.f});
    auto* dots = dotsRect->GetGameObject()->AddComponent<UISelectedArrayElementDisplay>();
    // Both states use the same circle, so only the colour tells the selected dot from the others.
    const auto dot = Engine::UI::Sprites::Circle(32);
    dots->wiring = {.normal = dot,
                    .selected = dot,
                    .normalColor = {1.f, 1.f, 1.f, 0.35f},
                    .selectedColor = Palette::Sun,
                    .imagePrefab = {DotTemplate}};

    // Owned: a tick; not owned: the price and the buy button.
    RectTransform* owned = Place(panel, "Owned", {0.5f, 0.f}, {560.f, 70.f}, {0.f, 104.f});
    Label(owned, Key{"garage.owned"}, 40.f, Palette::Go);
    // This overlaps the owned row, as the two are alternatives: Shop receives both objects and
    // shows the one that fits the paint.
    RectTransform* locked = Place(panel, "Locked", {0.5f, 0.f}, {560.f, 80.f}, {0.f, 100.f});
    auto* price = Label(Place(locked, "Price", {0.f, 0.5f}, {240.f, 70.f}, {30.f, 0.f}), "", 44.f,
                        Palette::Sun, TextAnchor::MiddleLeft);
    auto* buy =
        PillButton(locked, "Buy", {1.f, 0.5f}, {230.f, 76.f}, {-30.f, 0.f}, Key{"garage.buy"}, Palette::Go);

    InventorySystem::ItemSO* coin = nullptr;
    WireRequired(coin, A::Coin);
    // The button belongs to the panel, not to the locked row, so it does not vanish when an owned
    // paint is shown. Its label and the reward below read the same constant, so the promised and
    // the paid amount cannot differ.
    auto* reward = PillButton(
        panel, "Watch For Coins", {0.5f, 0.f}, {400.f, 72.f}, {0.f, 18.f},
        Key{"garage.watch_for_coins", {{"coins", std::to_string(A::ShopRewardCoins)}, {"coin", "\u00A2"}}},
        Palette::Warm);
    auto* rewardForAds = reward->GetGameObject()->AddComponent<RewardForAds>();
    rewardForAds->wiring = {.inventory = inventory,
                            .rewardedButton = reward,
                            .rewardAmount = A::ShopRewardCoins,
                            .rewardItem = coin};

    auto* shop = panel->GetGameObject()->AddComponent<Shop>();
    shop->wiring = {.inventory = inventory,
                    .items = AssetDatabase::LoadAll<ShopItemSO>(A::ShopStockFolder),
                    .priceString = price,
                    .nextItemButton = next,
                    .previousItemButton = previous,
                    .purchaseButton = buy,
                    .unlockedContent = owned->GetGameObject(),
                    .lockedContent = locked->GetGameObject(),
                    .selectedArrayElementDisplay = dots,
                    .onItemSelected = selected};
    // Wired after the whole assignment above, which would otherwise clear it.
    WireRequired(shop->wiring.onCarUnlocked, A::ItemBoughtChannel);
}

} // namespace

void BuildGarageView(Engine::Scene& scene) {
    Engine::UI::Canvas* canvas = Engine::UI::Canvas::Create("Garage Interface", &scene);
    canvas->SetReferenceResolution({1280.f, 720.f});
    // Width and height weigh equally in the scaling. A screen of the reference size gives a canvas
    // 1280 wide, above the 1260 threshold, so the two panels stand side by side there.
    canvas->SetMatchWidthOrHeight(0.5f);
    RectTransform* root = canvas->GetRectTransform();
    // A single inventory is shared by the header, the caption and the shop, so coins earned or
    // spent in the shop are the ones the header counts.
    InventorySystem::InventorySO* inventory = nullptr;
    WireRequired(inventory, A::PlayerInventory);
    BuildHeader(root, inventory);
    BuildCarCaption(root, inventory);
    BuildProgress(root);
    BuildShop(root, inventory);
}

} // namespace Scenes
