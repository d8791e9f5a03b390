/*
 * Draws the open advertisement and the banner from the state held by AdsMediation, and passes time
 * and the player's presses back to it. Ensure builds one canvas object that outlives scene loads,
 * and a weak reference finds it again. Build makes the widgets once; from then on Update ticks
 * AdsMediation, handles input and copies the resulting state into the widgets. The view holds no
 * advertisement state itself, so what it shows follows OpenAd, BannerVisible and Settings.
 */
#include "Engine/Services/AdsView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Localization.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Weak.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/AdsMediation.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Sprite.h"

#include <cmath>
#include <string>

namespace Engine::Services {

using namespace Engine::UI;

namespace {
// Weak, because the game object owns the view: Ensure can tell a live view from one that has been
// destroyed.
Weak<AdsView>& View() {
    static Weak<AdsView> view;
    return view;
}

const Color Ink{0.06f, 0.07f, 0.12f, 0.86f};
const Color DarkText{0.07f, 0.09f, 0.16f, 1.f};
const Color Sun{1.f, 0.80f, 0.12f, 1.f};

// Places a rect by fractions of its parent. Zero size delta and position add nothing to the
// anchors, so the card's 0.06 to 0.94 gives 88% of the parent's width at any resolution.
RectTransform* Area(RectTransform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({});
    rect->SetAnchoredPosition({});
    return rect;
}

// Places a rect of fixed size against one point of its parent. The pivot equals the anchor, so the
// position is the gap between matching corners or edges: {-22, -16} at {1, 1} is 22 left of and 16
// below the top right corner.
RectTransform* Fixed(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 size,
                     Vector2 position) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A radius of 0 leaves the image without a sprite, a plain rectangle; otherwise slicing keeps the
// corners round when the box stretches.
Image* Box(RectTransform* rect, Color color, int radius) {
    Image* image = rect->GetGameObject()->AddComponent<Image>();
    if (radius > 0) {
        image->SetSprite(Sprites::RoundedRect(radius));
        image->SetType(ImageType::Sliced);
    }
    image->SetColor(color);
    return image;
}

// A label of the card; `key` names its text in the string table (none: set later).
Text* Words(RectTransform* rect, const char* key, float size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* label = rect->GetGameObject()->AddComponent<Text>();
    label->SetFontSize(size);
    label->SetBold(true);
    label->SetWrap(true);
    label->SetAlignment(alignment);
    label->SetColor(color);
    // The shadow's offset grows with the text: size 64 gives 3.56 across and 4.2 down.
    label->SetShadow({0.f, 0.f, 0.f, 0.35f}, {size * 0.04f + 1.f, -(size * 0.05f + 1.f)});
    label->SetShrinkToFit(true);
    if (key) label->SetTextKey(key);
    return label;
}

Vector2 Centre(const RectTransform* rect) {
    const Rect bounds = rect->ScreenBounds();
    return {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
}
} // namespace

AdsView* AdsView::Ensure() {
    if (AdsView* view = View().Get()) return view;
    Canvas* canvas = Canvas::Create("Ads Mediation");
    canvas->SetSortingOrder(SortingOrder);
    // AdsMediation gets its time from this object's Update, so losing the object in a scene change
    // would also stop loads and countdowns.
    SceneManager::DontDestroyOnLoad(canvas->GetGameObject());
    AdsView* view = canvas->GetGameObject()->AddComponent<AdsView>();
    View() = view;
    return view;
}

AdsView* AdsView::Current() {
    return View().Get();
}

// The reference is cleared at once, so the next Ensure makes a new view rather than returning the
// one being destroyed.
void AdsView::Forget() {
    if (AdsView* view = View().Get()) Object::Destroy(view->GetGameObject());
    View().Reset();
}

// Build must come first, as Refresh uses the widget pointers without checking them. Refreshing
// here already hides the parts that should not show yet.
void AdsView::Awake() {
    Build();
    Refresh();
}

void AdsView::Build() {
    auto* root = GetComponent<RectTransform>();
    ad_ = Area(root, "Advertisement", {0.f, 0.f}, {1.f, 1.f});
    Box(ad_, Ink, 0);

    card_ = Area(ad_, "Card", {0.06f, 0.16f}, {0.94f, 0.86f});
    cardImage_ = Box(card_, Color::White(), 40);
    auto* sponsor = Area(card_, "Sponsor", {0.05f, 0.82f}, {0.95f, 0.96f});
    Words(sponsor, "ads.sponsored", 22.f, {1.f, 1.f, 1.f, 0.8f}, TextAnchor::MiddleLeft);
    title_ = Words(Area(card_, "Title", {0.05f, 0.50f}, {0.95f, 0.82f}), nullptr, 64.f, Color::White());
    tagline_ =
        Words(Area(card_, "Tagline", {0.08f, 0.30f}, {0.92f, 0.50f}), nullptr, 30.f, {1.f, 1.f, 1.f, 0.92f});
    auto* action = Fixed(card_, "Action", {0.5f, 0.f}, {380.f, 84.f}, {0.f, 36.f});
    Box(action, Sun, 40);
    action_ = Words(action, nullptr, 36.f, {0.07f, 0.09f, 0.16f, 1.f});
    action_->SetShadow(Color::Clear(), {});

    auto* badge = Fixed(ad_, "Countdown", {0.f, 1.f}, {260.f, 56.f}, {24.f, -22.f});
    Box(badge, {0.f, 0.f, 0.f, 0.55f}, 28);
    countdown_ = Words(badge, nullptr, 26.f, Color::White());

    // Around the close button while keys or a pad are in use: what Enter, Space or A presses.
    closeRing_ = Fixed(ad_, "Close Focus", {1.f, 1.f}, {100.f, 100.f}, {-10.f, -4.f});
    Image* ring = closeRing_->GetGameObject()->AddComponent<Image>();
    ring->SetSprite(Sprites::RoundedOutline(48, 9));
    ring->SetType(ImageType::Sliced);
    ring->SetColor(Color::White());
    ring->SetRaycastTarget(false);
    // Shares its centre with the focus ring: 22 + 76 / 2 and 10 + 100 / 2 both give 60 from the
    // right edge, 16 + 38 and 4 + 50 both give 54 from the top. Change the size or position of one
    // and the other must follow.
    close_ = Fixed(ad_, "Close", {1.f, 1.f}, {76.f, 76.f}, {-22.f, -16.f});
    Image* closeDisc = close_->GetGameObject()->AddComponent<Image>();
    closeDisc->SetSprite(Sprites::Circle(128));
    closeDisc->SetColor({1.f, 1.f, 1.f, 0.95f});
    Text* mark = Words(close_, nullptr, 40.f, {0.07f, 0.09f, 0.16f, 1.f});
    // The close mark, the same in every language.
    mark->SetText("X");
    mark->SetShadow(Color::Clear(), {});

    rewardBar_ = Area(ad_, "Reward", {0.12f, 0.035f}, {0.88f, 0.115f});
    Box(rewardBar_, {1.f, 1.f, 1.f, 0.18f}, 28);
    auto* fill = Area(rewardBar_, "Fill", {0.f, 0.f}, {1.f, 1.f});
    rewardFill_ = Box(fill, Sun, 0);
    rewardFill_->SetType(ImageType::Filled);
    rewardFill_->SetFillMethod(FillMethod::Horizontal);
    rewardLabel_ = Words(Area(rewardBar_, "Label", {0.f, 0.f}, {1.f, 1.f}), nullptr, 28.f, Color::White());

    // A child of the root, not of the advertisement, so it can show while no advertisement is
    // open.
    banner_ = Fixed(root, "Banner", {0.5f, 0.f}, {640.f, 72.f}, {0.f, 6.f});
    Box(banner_, {1.f, 1.f, 1.f, 0.96f}, 18);
    Words(banner_, "ads.banner", 26.f, {0.10f, 0.16f, 0.34f, 1.f})->SetShadow(Color::Clear(), {});
}

// The order matters: the tick may open the way to closing, input acts on that fresh state, and the
// refresh then shows the result of both in the same frame.
void AdsView::Update() {
    AdsMediation::Tick(Time::UnscaledDeltaTime());
    HandleInput();
    Refresh();
}

void AdsView::HandleInput() {
    const auto& open = AdsMediation::OpenAd();
    if (!open) return;
    // Back, or a press of the keys or pad once the close button shows.
    if (Input::RawKeyDown(Key::Escape) || (open->closeVisible && Input::RawMenuMoved(MenuMove::Press))) {
        // Escape also gets here before the close button shows; CloseOpenAd then refuses and the
        // advertisement stays. Returning keeps a tap in the same frame from acting as well.
        AdsMediation::CloseOpenAd();
        return;
    }
    if (!Input::RawScreenPointerPressedThisFrame()) return;
    const Vector2 point = Input::PointerPosition();
    // The close button is tested first, so it wins where it overlaps the card. Until it shows, its
    // area counts only as whatever part of the card lies beneath.
    if (open->closeVisible && close_->ContainsScreenPoint(point))
        AdsMediation::CloseOpenAd();
    else if (card_->ContainsScreenPoint(point))
        AdsMediation::ClickOpenAd();
}

void AdsView::Refresh() {
    const auto& open = AdsMediation::OpenAd();
    // Set before the early return below, since the banner does not depend on an open
    // advertisement.
    banner_->GetGameObject()->SetActive(AdsMediation::BannerVisible());
    ad_->GetGameObject()->SetActive(open.has_value());
    if (!open) return;

    const auto& houseAds = AdsMediation::Settings().houseAds;
    // Reset on each refresh, so the fallback text does not keep the colour of the house
    // advertisement shown before.
    cardImage_->SetColor({0.12f, 0.45f, 0.85f, 1.f});
    // The range check also covers an empty list, where index 0 is already out of range.
    if (open->houseAd >= 0 && open->houseAd < static_cast<int>(houseAds.size())) {
        // The copy is written in English in the settings; the string table translates it.
        const HouseAd& house = houseAds[open->houseAd];
        cardImage_->SetColor(house.color);
        title_->SetText(Localization::Content(house.title));
        tagline_->SetText(Localization::Content(house.tagline));
        action_->SetText(Localization::Content(house.action));
    } else {
        title_->SetTextKey("ads.house.title");
        tagline_->SetTextKey("ads.house.tagline");
        action_->SetTextKey("ads.house.action");
    }
    // Comes after both branches because each of them has just written the normal action text.
    if (open->clicked) action_->SetTextKey("ads.opened");

    // Rounded up, so the count reaches 0 only when the time is over: length 5 with 3.2 shown
    // leaves 1.8 and reads 2. The lower bound of 0 covers time past the end.
    const int left = static_cast<int>(std::ceil(std::max(0.f, open->length - open->secondsShown)));
    const bool rewarded = open->format == AdFormat::Rewarded;
    // A rewarded advertisement counts down in its reward bar instead, so the badge carries no
    // seconds.
    if (rewarded || left == 0)
        countdown_->SetTextKey("ads.badge");
    else
        countdown_->SetTextKey("ads.badge_seconds", {{"seconds", std::to_string(left)}});
    close_->GetGameObject()->SetActive(open->closeVisible);
    closeRing_->GetGameObject()->SetActive(open->closeVisible && Input::LastDevice() != InputDevice::Pointer);
    rewardBar_->GetGameObject()->SetActive(rewarded);
    if (rewarded) {
        // The share watched: 1.5 of 6 seconds fills 0.25. A length of 0 shows a full bar and
        // avoids dividing by zero.
        rewardFill_->SetFillAmount(open->length > 0.f ? open->secondsShown / open->length : 1.f);
        if (open->rewardGranted)
            rewardLabel_->SetTextKey("ads.reward_granted");
        else
            rewardLabel_->SetTextKey("ads.reward_in", {{"seconds", std::to_string(left)}});
        // Dark on the full yellow bar, white while it fills.
        rewardLabel_->SetColor(open->rewardGranted ? DarkText : Color::White());
        rewardLabel_->SetShadow(open->rewardGranted ? Color::Clear() : Color{0.f, 0.f, 0.f, 0.35f},
                                {2.f, -2.f});
    }
}

Vector2 AdsView::CloseButtonCentre() const {
    return Centre(close_);
}

// HandleInput takes a press at this point as a click on the advertisement, unless the close button
// is showing over it.
Vector2 AdsView::ClickAreaCentre() const {
    return Centre(card_);
}

} // namespace Engine::Services
