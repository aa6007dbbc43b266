#pragma once
// The book of knowledge `ho_hoknowledge` in the hideout: twelve items on
// the item panel, their objects spread over four pages turned by arrows,
// and one item made of four flowers counted down beside them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/levels/levelext/ho_hoknowledge/knowledge_book.h"
#include "game/levels/levelext/ho_hoknowledge/knowledge_pages.h"

namespace game::levelext {

class HoHoknowledge : public HoScene {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/ho_hoknowledge/mod_hoknowledge";
  static constexpr const char* kCounter = "txt_hoknowledge_obj_6_counter";
  static constexpr const char* kFindSound = "audio/aud_hide_sfx";

  HoHoknowledge();
  bool PreOpen() override;
  ContentDeclaration DeclaredContent() const override;
  std::optional<std::vector<std::string>> CustomHint() override;

  // The scene object of a page object's name ("spr_hoknowledge_obj_6_2").
  static std::string Object(const std::string& name);
  static std::string PanelItem(const std::string& item);

  void ArrowMDown(int id) { pages_.Turn(id); }
  void ArrowMEnter(int id) { pages_.Enter(id); }
  void ArrowMLeave(int id) { pages_.Leave(id); }
  void UpdatePage() { pages_.Update(); }
  void UpdateCounter() const;

  int Page() const { return book_.page; }
  const BookState& book() const { return book_; }
  // Found, or a flower already taken: it takes no click again.
  bool Counted(const std::string& name) const;

 private:
  friend class KnowledgePages;

  void BindClicks() override;
  bool OwnsFind(const HoFind& find) const override;

  void TaskComplete(const std::string& item, const std::string& name);
  // The saved fields read back, the finds mended to agree with the flowers.
  void ReadBook(bool started);
  void MendFlowerItem(std::vector<HoFind>& finds);
  void SaveBook() const;
  void DeleteCounted() const;
  void StillPanelItems() const;
  std::vector<HoFind> OwnFinds() const;
  bool HasItem(const std::string& item) const;

  KnowledgePages pages_;
  BookState book_;
};

}  // namespace game::levelext
