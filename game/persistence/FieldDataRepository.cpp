/*
 * Reads a save's entries straight out of its object graph by member name. The constructor checks
 * the root's class once and then holds the graph as shared and const, so the accessors can go to
 * the root without testing its type again. Fields() hands out entries that share that graph, and
 * the text conversions go through BinarySerializer.
 */
#include "game/persistence/FieldDataRepository.h"

#include "engine/core/Log.h"
#include "game/persistence/BinarySerializer.h"

namespace DataManagement {

using af::nrbf::Graph;
using af::nrbf::Object;

namespace {
// The text of a string member, or "".
std::string Text(const Graph& g, const af::nrbf::Value* v) {
  // A missing member, a null or an object of another kind gives "", so callers can pass a failed
  // lookup straight in.
  if (!v || !v->isObject() || g.object(*v).kind != Object::Kind::String) return {};
  return g.text(g.object(*v));
}
// The full name a System.Type value stands for.
std::string TypeName(const Graph& g, const af::nrbf::Value* v) {
  const Object* o = v ? g.ClassObject(*v) : nullptr;
  return o ? Text(g, g.Member(*o, "Data")) : std::string();
}
}  // namespace

FieldDataRepository::FieldDataRepository(Graph graph) {
  if (graph.ClassName(graph.root) != kTypeName)
    throw CastError("the root object is " +
                    (graph.root.isObject() && !graph.ClassName(graph.root).empty()
                         ? std::string(graph.ClassName(graph.root))
                         : std::string("not a class object")) +
                    ", not " + kTypeName);
  graph_ = std::make_shared<const Graph>(std::move(graph));
}

const Graph& FieldDataRepository::graph() const {
  // Static, so the reference returned for a default-constructed repository stays valid after the
  // call.
  static const Graph empty;
  return graph_ ? *graph_ : empty;
}

std::string FieldDataRepository::ObjectType() const {
  if (!graph_) return {};
  return TypeName(*graph_, graph_->Member(graph_->object(graph_->root), "ObjectType"));
}

bool FieldDataRepository::HasFields() const {
  if (!graph_) return false;
  const af::nrbf::Value* f = graph_->Member(graph_->object(graph_->root), "Fields");
  return f && f->isObject() && graph_->object(*f).kind == Object::Kind::Array;
}

std::vector<FieldData> FieldDataRepository::Fields() const {
  std::vector<FieldData> out;
  // Also covers the dereferenced Member() result below, which is null when the root has no
  // "Fields".
  if (!HasFields()) return out;
  const Graph& g = *graph_;
  const Object& fields = g.object(*g.Member(g.object(g.root), "Fields"));
  for (const auto& entry : g.members(fields)) {
    const Object* e = g.ClassObject(entry);
    // Null and non-class entries are skipped, so a position in the result can differ from the
    // position in the stored array.
    if (!e) continue;
    FieldData d;
    d.FieldName = Text(g, g.Member(*e, "FieldName"));
    d.FieldType = TypeName(g, g.Member(*e, "FieldType"));
    if (const auto* v = g.Member(*e, "Value")) d.Value = *v;
    // Value and object refer into this graph; sharing it lets an entry outlive the repository.
    d.graph = graph_;
    d.object = entry.index;
    out.push_back(std::move(d));
  }
  return out;
}

std::string FieldDataRepository::ToString() const {
  af::log::Info("Type {}", ObjectType());
  return BinarySerializer::SerializeToString(*this);
}

FieldDataRepository FieldDataRepository::FromString(const std::string& s) {
  return BinarySerializer::LoadPreferencesBase64<FieldDataRepository>(s);
}

std::string FieldData::ToString() const {
  return BinarySerializer::SerializeToString(*this);
}

FieldData FieldData::FromString(const std::string& s) {
  return BinarySerializer::LoadPreferencesBase64<FieldData>(s);
}

}  // namespace DataManagement
