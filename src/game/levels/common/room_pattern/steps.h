#pragma once
// Steps: a value listing what a sequence does, read top to bottom. A step
// that waits (Play, Video, Fade, ZoomedIn, Delay, a waiting hook, a cut-scene)
// goes on with the next at its end; `With` steps run right after it starts.
// Hooks, cut-scenes, dialogues and tests are named; the room registers them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/room_pattern/end_state.h"
#include "game/levels/common/room_pattern/named_maker.h"
#include "game/levels/common/room_pattern/step_fn.h"

namespace game {

struct Step {
  enum class Kind {
    Lock,
    Unlock,
    Play,      // animation `name` with `sound`; with a `target`, that function of it
    Video,     // in-place video `name`
    Fade,      // alpha `keys` on `name`, on `curve`
    Zoom,      // the room `name` onto `target`, `then` inside, and back out
    Delay,     // `value` seconds
    Say,       // black-bar text
    Voice,     // voice path
    StopVoice,
    Sfx,
    Music,
    Ambience,
    Fire,      // sets `name` done and fires it
    Take,      // the get step of `name` when not done
    KeyTask,
    Tutorial,
    Goto,      // travel to room `name`
    CloseZone,
    Colour,    // `name`'s colour channels to `value`
    Set,       // the end-state operations `end`, now
    Hook,      // the room's named hook
    CutScene,  // the room's named cut-scene
    Dialogue,  // the room's named dialogue
    If,        // `then` when `name` (an event, or a test) holds `want`
    Trace,     // a developer's trace line (common's LogTrace)
    Sequence,  // the room's named steps
    Report,    // an analytics event of the room
    Tracks,    // the keyframe tracks `target` that `name`'s scene data keeps
    CheckZone, // the completion check of zone `name`
    Action,    // the baked animation `name` plays its function `target`
    Collect,   // the collectible `name` is taken
    EndChapter,  // the story goes on in chapter `name`, room `target`
    MarkDone,  // sets `name` done without firing it
    EndInBonusRoom,  // releases unused resources and enters the bonus room `name`
  };
  Kind kind = Kind::Lock;
  std::string name{};
  std::optional<std::string> sound{};
  std::vector<std::pair<double, double>> keys{};
  int curve = 0;
  double value = 0.0;
  double scale = 1.0;
  // Zoom: the zoom-out's time when it differs from the zoom-in's (`value`).
  double out = 0.0;
  std::string target{};
  // Play: the function the animation takes again, at frame 0, at its end.
  std::string back{};
  bool wait = true;
  bool test = false;  // If: `name` is a test, not an event
  bool want = true;
  EndState end{};
  std::vector<Step> then{};
  std::vector<Step> otherwise{};  // If
  std::vector<Step> with{};

  // Starts it and goes on without waiting for its end.
  Step Along() const;
  Step With(std::vector<Step> along) const;
  Step Curve(int kind) const;
  Step Else(std::vector<Step> steps) const;
};

// A list of steps: data, never code.
class Steps : public std::vector<Step> {
 public:
  using std::vector<Step>::vector;
  Steps() = default;
  Steps(std::vector<Step> steps) : std::vector<Step>(std::move(steps)) {}  // NOLINT
};

// One list after the other.
Steps operator+(Steps first, const Steps& then);

// The step makers, for rows: `using namespace game::steps;`.
namespace steps {

inline constexpr NamedMaker<Step, Step::Kind::Lock> Lock{};
inline constexpr NamedMaker<Step, Step::Kind::Unlock> Unlock{};
Step Play(std::string anim, std::optional<std::string> sound = std::nullopt);
// Plays the function of the animation, which keeps it for later plays.
Step PlayFunction(std::string anim, std::string function,
                  std::optional<std::string> sound = std::nullopt);
// Plays the function once and then puts `back` on the animation, at frame 0.
Step PlayFunctionBack(std::string anim, std::string function, std::string back);
inline constexpr NamedMaker<Step, Step::Kind::Video> Video{};
Step Fade(std::string object, double from, double to, double seconds);
Step Fade(std::string object, std::vector<std::pair<double, double>> keys);
struct ZoomSetup {
  std::string room;
  std::string target;
  double scale = 1.0;
  double seconds = 1.0;
  // The zoom-out's time; 0: the zoom-in's.
  double out_seconds = 0.0;
};
// The room zooms in onto the target, plays `inside` and zooms back out; the
// next step follows the zoom-out, `With` steps start with the zoom-in.
Step ZoomedIn(const ZoomSetup& zoom, Steps inside);
Step Delay(double seconds);
inline constexpr NamedMaker<Step, Step::Kind::Say> Say{};
inline constexpr NamedMaker<Step, Step::Kind::Voice> Voice{};
inline constexpr NamedMaker<Step, Step::Kind::StopVoice> StopVoice{};
inline constexpr NamedMaker<Step, Step::Kind::Sfx> Sfx{};
inline constexpr NamedMaker<Step, Step::Kind::Music> Music{};
inline constexpr NamedMaker<Step, Step::Kind::Ambience> Ambience{};
inline constexpr NamedMaker<Step, Step::Kind::Fire> Fire{};
inline constexpr NamedMaker<Step, Step::Kind::Take> Take{};
inline constexpr NamedMaker<Step, Step::Kind::KeyTask> KeyTask{};
inline constexpr NamedMaker<Step, Step::Kind::Tutorial> Tutorial{};
inline constexpr NamedMaker<Step, Step::Kind::Goto> Goto{};
inline constexpr NamedMaker<Step, Step::Kind::CloseZone> CloseZone{};
Step Colour(std::string object, double value);
Step Set(EndState end);
inline constexpr NamedMaker<Step, Step::Kind::Hook> Hook{};
inline constexpr NamedMaker<Step, Step::Kind::CutScene> CutScene{};
inline constexpr NamedMaker<Step, Step::Kind::Dialogue> Dialogue{};
Step IfDone(std::string event, Steps then);
Step IfNotDone(std::string event, Steps then);
Step IfTest(std::string test, Steps then);
Step IfNotTest(std::string test, Steps then);
// `then` when every one of `events` is done, else `otherwise`.
Step IfAllDone(const std::vector<std::string>& events, Steps then, Steps otherwise = {});
inline constexpr NamedMaker<Step, Step::Kind::Trace> Log{};
inline constexpr NamedMaker<Step, Step::Kind::Sequence> Sequence{};
inline constexpr NamedMaker<Step, Step::Kind::Report> Report{};
// Plays user_data.tracks.{tracks} of the object, in order; waits for the last.
Step Tracks(std::string object, std::string tracks);
inline constexpr NamedMaker<Step, Step::Kind::CheckZone> CheckZone{};
Step Action(std::string anim, std::string function);
inline constexpr NamedMaker<Step, Step::Kind::Collect> Collect{};
Step EndChapter(std::string chapter, std::string room);
inline constexpr NamedMaker<Step, Step::Kind::MarkDone> MarkDone{};
// A story's end: what the scene no longer uses is released and the bonus
// room (the credits) is entered, which saves and leaves the chapter itself.
inline constexpr NamedMaker<Step, Step::Kind::EndInBonusRoom> EndInBonusRoom{};

}  // namespace steps

// The objects, events and texts the steps name, for the content declaration.
struct StepNames {
  std::vector<std::string>& objects;
  std::vector<std::string>& events;
  std::vector<std::string>& texts;
};
void CollectNames(const Steps& steps, const StepNames& into);

}  // namespace game
