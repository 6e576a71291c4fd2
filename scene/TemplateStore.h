#pragma once
// Owns the template objects (critters, fighters) that pools clone from. Templates stay out
// of the scene tree, so they never run hooks of their own.
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace Varnholt {

class TemplateStore {
public:
    Engine::Node& Add(std::unique_ptr<Engine::Node> templ) {
        templates_.push_back(std::move(templ));
        return *templates_.back();
    }
    std::size_t Count() const { return templates_.size(); }

private:
    std::vector<std::unique_ptr<Engine::Node>> templates_;
};

}  // namespace Varnholt
