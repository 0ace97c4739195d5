/*
 * Takes shared ownership of the parsed document that the template's queries read.
 */
#include "engine/core/EntityTemplate.h"

namespace Engine {

EntityTemplate::EntityTemplate(std::shared_ptr<const EntityDocument> document) : document_(std::move(document)) {}

}  // namespace Engine
