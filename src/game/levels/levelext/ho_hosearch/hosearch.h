#pragma once
// The key of finds `ho_hosearch` in the stash of ancestors: every find of
// the first twelve tasks flies a part into a big key, which is the
// thirteenth find. Two halves of the picture open by found sets; a small key
// opens a book, two pieces are dragged across, a bag and a glass cover open
// on a click.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/levelext/ho_hosearch/search_key_parts.h"
#include "game/levels/levelext/ho_hosearch/search_pieces.h"

namespace game::levelext {

class HoHosearch : public HoScene {
 public:
  static constexpr std::string_view kPath = "assets/levels/levelext/ho_hosearch/mod_hosearch";
  static constexpr int kParts = 12;
  static constexpr const char* kScene = "hosearch";
  static constexpr const char* kLastTask = "obj13";
  static constexpr const char* kBigKeyFind = "obj_hosearch_bigkey";
  static constexpr const char* kBigKey = "anm_hosearch_big_key";
  static constexpr const char* kPatch = "spr_hosearch_keypart_patch";
  static constexpr const char* kOwnPanel = "obj_hosearch_taskpanel";
  static constexpr const char* kOwnText = "tsk_hosearch_taskpanel";

  HoHosearch();
  ContentDeclaration DeclaredContent() const override;
  std::optional<std::vector<std::string>> CustomHint() override;

  static const std::vector<std::string>& Tasks();
  static std::string Object(const std::string& task) { return "spr_hosearch_" + task; }
  // Marks the unfound of the tasks on the panel.
  void MarkUnfound(const std::vector<std::string>& tasks) const;
  int PartFinds() const;

 private:
  friend class SearchKeyParts;
  friend class SearchPieces;

  void BindClicks() override;
  void FirstLooks() override;
  void Restore(const std::vector<HoFind>& finds) override;
  bool FitsAt(const HoFind& find, std::size_t index) const override;
  void LeaveNow() override;

  void TaskComplete(const std::string& task);
  std::vector<std::string> HintFor(const std::string& task) const;
  bool TakesInput(const std::string& object) const;

  SearchKeyParts parts_;
  SearchPieces pieces_;
};

}  // namespace game::levelext
