// Init of `ld_impl`, second half: the place relations, zone completion, the
// scenery videos and the lifecycle-hook runner the switchers reach.
#include "game/toolkit/ld_impl.h"
#include "game/toolkit/object_tree_dump.h"
#include "game/toolkit/owner_lookup.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Value;
using OptText = std::optional<std::string>;

}  // namespace

// The lookup is handed the scene graph alone, not the whole world as ShowObjTree below is.
std::optional<std::string> LdImpl::ObjGetOwnerZzRmMgHo(const std::string& obj) {
  return toolkit::ObjGetOwnerZzRmMgHo(world().platform().scene(), obj);
}

std::optional<std::string> LdImpl::ShowObjTree(const std::string& obj, const Value& params,
                                               std::optional<std::string> str,
                                               const std::string& stack) {
  return toolkit::ShowObjTree(world(), obj, params, std::move(str), stack);
}

// Fills the callback slots of ld with lambdas that forward to the members of Parts. They capture
// raw pointers into the object parts_ owns, so that object must stay allocated and in place for as
// long as one of these slots, or a copy of it, can still be called.
void LdImpl::PublishPlaces(Ld& ld) {
  Parts* p = parts_.get();
  toolkit::PlaceRelations* r = &p->places;
  LdRoom& room = ld.Room;
  room.Zoom = [r](const RoomZoomParams& params) { r->Zoom(params); };
  room.IsZoomable = [r](const std::string& place) { return r->IsZoomable(place); };
  room.Current = [r] { return r->Current(); };
  // Current runs inside the lambda, so a call gives the parent of the room that is current at that
  // moment, not of the one current at publishing.
  room.CurrentParent = [r] { return r->Parent(r->Current()); };
  room.Parent = [r](const std::string& place) { return r->Parent(place); };
  room.ParentGate = [r](const std::string& place) { return r->ParentGate(place); };
  room.Opened = [r](const std::string& place) { return r->Opened(place); };
  room.GateAwailable = [r](const std::string& place) { return r->GateAwailable(place); };

  LdSubRoom& sub = ld.SubRoom;
  sub.Current = [r] { return r->SubCurrent(); };
  sub.Owner = [r](const std::string& zone) { return r->Owner(zone); };
  // An empty zone is passed on as empty, here and in Gate and OwnerGate; the relations decide what
  // it stands for.
  sub.Parent = [r](OptText zone) { return r->SubParent(std::move(zone)); };
  sub.Gate = [r](OptText zone) { return r->Gate(std::move(zone)); };
  sub.OwnerGate = [r](OptText zone) { return r->OwnerGate(std::move(zone)); };
  sub.IsOwned = [r](const std::string& zone) { return r->IsOwned(zone); };
  sub.IsZz = [r](const std::string& name) { return r->IsZz(name); };
  sub.Close = [r] { r->CloseSubRoom(); };
  sub.CompleteCheck = [r](const std::string& progress, const CompleteCheckOptions& filter) {
    return r->ZzCompleteCheck(progress, filter);
  };
  sub.Complete = [r](const std::string& progress, OptText room_after_mg) {
    return r->Complete(progress, std::move(room_after_mg));
  };
  sub.IsStarted = [r](const std::string& zone) { return r->ZzIsStarted(zone); };
  sub.Tint = [r](const std::string& zz, bool on, const Value& except) { r->Tint(zz, on, except); };
  sub.OverlayTint = [r](const std::string& zz, bool on, const Value& except) {
    r->OverlayTint(zz, on, except);
  };
  // Both source slots are filled by now, so Reach receives working callbacks whether it copies
  // them or refers to them.
  ld.ZzCompleteCheck.Reach(sub.CompleteCheck);
  ld.CloseSubRoom.Reach(sub.Close);
  // Captures p rather than r because the hook runner is a sibling of the place relations inside
  // Parts.
  ld.ZRMeventRun = [p](const std::string& step, const std::string& place) {
    p->hooks.ZRMeventRun(step, place);
  };

  toolkit::StaticVideos* v = &p->videos;
  // A reference and not a copy: the assignments below must land in ld itself, or they would be
  // lost when this function returns.
  LdStaticVideos& vid = ld;
  vid.VidStaticInit = [v](const Value& key, const StaticVideoSetup& setup) {
    v->VidStaticInit(key, setup);
  };
  vid.VidStaticPlay = [v](const Value& key, const Value& t, const Value& f, bool keep) {
    v->VidStaticPlay(key, t, f, keep);
  };
  vid.VidStaticPause = [v](const Value& key, const Value& t, const Value& f) {
    v->VidStaticPause(key, t, f);
  };
  vid.VidStaticContinue = [v](const Value& key, const Value& t, const Value& f) {
    v->VidStaticContinue(key, t, f);
  };
  vid.VidStaticReset = [v](const Value& key, const Value& t, const Value& f) {
    v->VidStaticReset(key, t, f);
  };
  vid.VidStaticAttach = [v](const Value& key) { v->VidStaticAttach(key); };
  vid.VidStaticDetach = [v](const Value& key) { v->VidStaticDetach(key); };
  vid.VidStaticShow = [v](const Value& key, const VidShowOptions& how) {
    v->VidStaticShow(key, how);
  };
  // An empty t is forwarded as empty; no default time is filled in here.
  vid.VidStaticHide = [v](const Value& key, std::optional<double> t) { v->VidStaticHide(key, t); };
}

}  // namespace game
