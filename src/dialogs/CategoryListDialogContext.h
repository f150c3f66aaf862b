#pragma once
// What the list of one picture category is opened with: the category and its title.
#include <string>

#include "dialogs/DialogContext.h"

namespace jigsaw {

class CategoryListDialogContext : public DialogContext {
public:
    CategoryListDialogContext(int category, std::string name) : category_(category), name_(std::move(name)) {}

    /// An EPictureCategory value.
    int Category() const { return category_; }
    /// The title shown over the list.
    const std::string& CategoryName() const { return name_; }

private:
    int category_;
    std::string name_;
};

}  // namespace jigsaw
