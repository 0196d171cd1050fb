/*
 * Turns the file of a behaviour tree into live tasks and runs them frame by frame. Reading an
 * asset merges in the variables and subtrees of other files, splits the tasks into `TaskSource`
 * records and builds once as a check, which also fills the type caches for later builds. A
 * `BehaviourTree` builds its own instance when first asked for it, wakes the tasks once, and is
 * listed in `RunningTrees` while enabled. `TickAll` goes through that list, and tasks may enable,
 * disable or replace trees as it does so.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct RunningTrees {
    std::vector<Ref<BehaviourTree>> trees;
    /// The buffer of the trees ticked in a frame, kept from frame to frame.
    std::vector<Ref<BehaviourTree>> ticked;
};

}  // namespace

/// Makes the variables and tasks that a tree's file describes.
class TreeBuilder : public ReadContext {
public:
    TreeBuilder(std::string file, VariableStore& variables, BehaviourTree* owner)
        : ReadContext(std::move(file)), _variables(variables), _owner(owner) {}

    std::unique_ptr<BehaviourTask> Build(const BehaviourTreeAsset& asset) {
        const std::span<const Json::Member> members = asset.Variables().Members();
        // The types are stored only after a whole build has succeeded, so a matching size means
        // that they can be used by index.
        const bool typesFound = asset._variableTypes.size() == members.size();
        std::vector<const TypeInfo*> types;
        for (std::size_t index = 0; index < members.size(); ++index) {
            const Json::Member& member = members[index];
            const Scope scope(*this, member.key);
            std::unique_ptr<SharedVariable> variable;
            const TypeInfo* type = nullptr;
            if (!member.value.IsNull()) {
                type = typesFound ? asset._variableTypes[index]
                                  : &detail::RecordType(typeid(SharedVariable), member.value, *this);
                variable.reset(static_cast<SharedVariable*>(
                    detail::CreateRecordOf(*type, typeid(SharedVariable), member.value, *this)));
            }
            // A null member adds a null type too, which keeps the indices in step with the
            // members.
            types.push_back(type);
            _variables.Install(member.key, std::move(variable));
        }
        // The variables must be installed by now, because reading a task's fields looks up each
        // "$Name" at once.
        std::unique_ptr<BehaviourTask> root = asset._source ? BuildTask(*asset._source) : nullptr;
        asset._variableTypes = std::move(types);
        return root;
    }

    SharedVariable& Variable(std::string_view name) const {
        SharedVariable* variable = _variables.Find(name);
        if (variable == nullptr) {
            Fail(fmt::format("the tree has no variable '{}'", name));
        }
        return *variable;
    }

    std::vector<BehaviourTask*> TakeTasks() { return std::move(_tasks); }

private:
    std::unique_ptr<BehaviourTask> BuildTask(const BehaviourTreeAsset::TaskSource& source) {
        const Scope scope(*this, source.label);
        if (source.type == nullptr) {
            source.type = &detail::RecordType(typeid(BehaviourTask), source.fields, *this);
        }
        std::unique_ptr<BehaviourTask> task(static_cast<BehaviourTask*>(
            detail::CreateRecordOf(*source.type, typeid(BehaviourTask), source.fields, *this)));
        task->_owner = _owner;
        // Added before its children, so that the list follows the file and parents are woken
        // before what is below them.
        _tasks.push_back(task.get());
        for (const BehaviourTreeAsset::TaskSource& child : source.children) {
            task->_children.push_back(BuildTask(child));
            // From here on the child counts itself in its parent's tally as it starts and ends.
            // The address holds because the parent lives on the heap and does not move.
            task->_children.back()->_siblingsRunning = &task->_runningChildren;
        }
        if (!source.isChecked) {
            const bool isLeaf = dynamic_cast<ActionTask*>(task.get()) || dynamic_cast<ConditionalTask*>(task.get());
            // Fails in both directions: a leaf with children, or any other task without them.
            if (isLeaf != task->_children.empty()) {
                Fail(isLeaf ? "this task takes no children" : "this task needs children");
            }
            source.isChecked = true;
        }
        return task;
    }

    VariableStore& _variables;
    BehaviourTree* _owner;
    std::vector<BehaviourTask*> _tasks;
};

// Null means that the value is no reference and should be read as a constant. "$Speed" is looked
// up as "Speed", which needs the variables of the tree being built, so the context has to be a
// `TreeBuilder`.
SharedVariable* BoundVariable(const Json& json, ReadContext& context) {
    if (!json.IsString() || !json.AsString().starts_with('$')) {
        return nullptr;
    }
    const auto* builder = dynamic_cast<const TreeBuilder*>(&context);
    if (builder == nullptr) {
        context.Fail("a variable can only be named inside a behaviour tree");
    }
    return &builder->Variable(std::string_view(json.AsString()).substr(1));
}

ENGINE_TYPE(BehaviourTreeAsset, Asset) {}

void BehaviourTreeAsset::Read(const Json& json, ReadContext& context) {
    context.AllowOnly(json, {"type", "base", "variables", "root"});
    ReadMember(_variables, json, "variables", context);
    if (const Json* base = json.Find("base")) {
        // The order decides who wins, since adopting adds only missing names: the file's own
        // variables come first, then those of "base", then those of the includes in the order they
        // are met.
        AdoptVariablesOf(*base, context);
    }
    if (ReadMember(_root, json, "root", context)) {
        Expand(_root, context);
    }
    // The cached types belong to the previous contents if the asset is read again.
    _source.reset();
    _variableTypes.clear();
    if (!_root.IsNull()) {
        _source = Prepare(_root, context);
    }
    // The variables are scratch and the tasks have no owner; both are dropped after the check.
    VariableStore variables;
    TreeBuilder(context.File(), variables, nullptr).Build(*this);
}

void BehaviourTreeAsset::Expand(Json& task, ReadContext& context) {
    if (const Json* path = task.Find("include")) {
        // The whole task is replaced, including any fields beside "include". The other root was
        // expanded when its own file was read, so there is no need to descend into it.
        task = AdoptVariablesOf(*path, context)->Root();
    } else if (Json* children = task.Find("children")) {
        for (Json& child : children->Items()) {
            Expand(child, context);
        }
    }
}

BehaviourTreeAsset::TaskSource BehaviourTreeAsset::Prepare(const Json& task, ReadContext& context) {
    TaskSource source{.label = task.Get("name", task.Get("type", "task").c_str()), .fields = task};
    const ReadContext::Scope scope(context, source.label);
    // The children are built from their own sources, so the fields keep only what the task itself
    // reads.
    source.fields.Remove("children");
    if (const Json* children = task.Find("children")) {
        for (const Json& child : children->Items()) {
            source.children.push_back(Prepare(child, context));
        }
    }
    return source;
}

std::shared_ptr<BehaviourTreeAsset> BehaviourTreeAsset::AdoptVariablesOf(const Json& path, ReadContext& context) {
    std::shared_ptr<BehaviourTreeAsset> other;
    ReadValue(other, path, context);
    for (const Json::Member& member : other->Variables().Members()) {
        if (!_variables.Has(member.key)) {
            _variables[member.key] = member.value;
        }
    }
    return other;
}

// The tasks may point into `variables`, which is declared first and so destroyed after `root`.
// `tasks` owns nothing; it lists what `root` holds.
struct BehaviourTree::Instance {
    VariableStore variables;
    std::unique_ptr<BehaviourTask> root;
    std::vector<BehaviourTask*> tasks;
    bool awake = false;
};

ENGINE_TYPE(BehaviourTree, Component) {
    ENGINE_FIELD(_tree);
    ENGINE_FIELD(_startWhenEnabled);
    ENGINE_FIELD(_restartWhenComplete);
}

BehaviourTree::BehaviourTree() = default;
BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::TickAll() {
    // Those enabled as the frame's ticks begin, as they stood then.
    RunningTrees& running = Global<RunningTrees>();
    std::erase_if(running.trees, [](const Ref<BehaviourTree>& tree) { return !tree; });
    // The list is copied because ticks may add to it or erase from it. A tree enabled during the
    // pass waits for the next frame, and one disabled before its turn is turned away by its own
    // `Tick`.
    std::vector<Ref<BehaviourTree>> ticked = std::exchange(running.ticked, {});
    ticked.assign(running.trees.begin(), running.trees.end());
    for (const Ref<BehaviourTree>& tree : ticked) {
        if (tree) {
            tree->Tick();
        }
    }
    ticked.clear();
    Global<RunningTrees>().ticked = std::move(ticked);
}

std::vector<Ref<BehaviourTree>> BehaviourTree::EnabledTrees() {
    std::vector<Ref<BehaviourTree>>& trees = Global<RunningTrees>().trees;
    std::erase_if(trees, [](const Ref<BehaviourTree>& tree) { return !tree; });
    return trees;
}

// The tree is left disabled, so the caller has to enable it to run the new file.
void BehaviourTree::SetAsset(std::shared_ptr<BehaviourTreeAsset> asset) {
    DisableTree();
    _tree = std::move(asset);
    // A task that gives its tree another file still runs, so the tasks that it belongs to last until the tick ends.
    if (_ticking && !_retired) {
        // Only the first instance replaced in a tick is kept. A later one cannot have tasks in the
        // middle of that tick, as `Tick` does not nest.
        _retired = std::move(_instance);
    }
    _instance.reset();
    ++_tasksEdition;
}

BehaviourTree::Instance& BehaviourTree::Built() const {
    if (!_instance) {
        _instance = std::make_shared<Instance>();
        if (_tree) {
            TreeBuilder builder(_tree->Path(), _instance->variables, const_cast<BehaviourTree*>(this));
            _instance->root = builder.Build(*_tree);
            _instance->tasks = builder.TakeTasks();
        }
        // `_instance` is already set, so `OnBuilt` can use `Variables` without starting another
        // build.
        const_cast<BehaviourTree*>(this)->OnBuilt();
    }
    return *_instance;
}

VariableStore& BehaviourTree::Variables() const {
    return Built().variables;
}

const std::vector<BehaviourTask*>& BehaviourTree::AwakeTasks() {
    Instance& instance = Built();
    if (!instance.awake) {
        // Set before the loop, so that an `OnAwake` which calls `FindTasks` does not start a
        // second round.
        instance.awake = true;
        for (BehaviourTask* task : instance.tasks) {
            task->OnAwake();
        }
    }
    return instance.tasks;
}

void BehaviourTree::EnableTree() {
    if (_status == TaskStatus::Running) {
        return;
    }
    // Builds the instance before the status changes: `Tick` and `DisableTree` use `_instance`
    // unchecked when the status is `Running`.
    AwakeTasks();
    _status = TaskStatus::Running;
    Global<RunningTrees>().trees.push_back(this);
}

void BehaviourTree::DisableTree() {
    const bool wasRunning = _status == TaskStatus::Running;
    // Status and list are settled before the tasks are aborted, so an `OnEnd` that disables the
    // tree again returns at once, and one that enables it adds a fresh entry.
    _status = TaskStatus::Inactive;
    if (!wasRunning) {
        return;
    }
    std::erase_if(Global<RunningTrees>().trees, [this](const Ref<BehaviourTree>& tree) { return tree.Get() == this; });
    if (_instance->root) {
        _instance->root->Abort();
    }
}

void BehaviourTree::Tick() {
    if (_status != TaskStatus::Running || _ticking || !_instance->root) {
        return;
    }
    TaskStatus result = TaskStatus::Running;
    _ticking = true;
    try {
        result = _instance->root->Tick();
    } catch (...) {
        // `result` is still `Running` here, so a tree whose task throws stays enabled and is
        // ticked again in the next frame.
        LogCurrentException(typeid(*this), "Tick");
    }
    _ticking = false;
    // The status is asked again because a task may have disabled the tree during the tick, and
    // then it has to stay `Inactive`.
    if (result != TaskStatus::Running && !_restartWhenComplete && _status == TaskStatus::Running) {
        DisableTree();
        // Comes after `DisableTree`, which would overwrite the answer with `Inactive`.
        _status = result;
    }
    _retired.reset();
}

void BehaviourTree::OnStart() {
    if (_startWhenEnabled) {
        EnableTree();
    }
}

void BehaviourTree::OnDisable() {
    DisableTree();
}

void BehaviourTree::OnDestroy() {
    // Does nothing if `OnDisable` has already turned the tree off.
    DisableTree();
}

}  // namespace engine
