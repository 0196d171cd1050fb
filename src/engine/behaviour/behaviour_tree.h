#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/behaviour/behaviour_task.h"

namespace engine {

struct TypeInfo;

/// The file of a behaviour tree:
///
///     { "type": "BehaviourTreeAsset",
///       "variables": { "IsAI": {"type": "SharedBool", "value": true}, "Speed": {"type": "SharedFloat"} },
///       "root": { "type": "Selector", "reactive": true, "children": [
///           { "type": "Sequence", "name": "Move", "children": [
///               {"type": "CompareVariable", "variable": "IsAI", "value": true},
///               {"type": "SeekAction", "speed": "$Speed"} ] },
///           { "include": "trees/idle.json" } ] } }
///
/// A task is a described class with its fields. "include" stands for the root of another tree and brings along its
/// variables; "base" names a tree whose variables alone are wanted. composite_tasks.h and basic_tasks.h list the
/// engine's own tasks.
class BehaviourTreeAsset : public Asset {
    ENGINE_DESCRIBED(BehaviourTreeAsset);

public:
    /// Builds the tree once, so that a mistake shows when the file is loaded.
    void Read(const Json& json, ReadContext& context) override;

    const Json& Variables() const { return _variables; }
    const Json& Root() const { return _root; }

private:
    friend class TreeBuilder;

    /// A task as the file gives it, read apart once so that each tree built from the file only makes the objects.
    struct TaskSource {
        std::string label;
        Json fields;
        std::vector<TaskSource> children;
        /// Found by the first build, which checks the file, and kept for the builds after it.
        mutable const TypeInfo* type = nullptr;
        mutable bool isChecked = false;
    };

    void Expand(Json& task, ReadContext& context);
    std::shared_ptr<BehaviourTreeAsset> AdoptVariablesOf(const Json& path, ReadContext& context);
    static TaskSource Prepare(const Json& task, ReadContext& context);

    Json _variables = Json::Object();
    Json _root;
    std::optional<TaskSource> _source;
    /// The class of each of `_variables`, in their order, once the first build has found them.
    mutable std::vector<const TypeInfo*> _variableTypes;
};

/// Runs a behaviour tree for its node. Tasks that finish at once chain within a tick, and a finished root starts again
/// with the next. Nothing ticks it but `TickAll`. It may be disabled or restarted from inside its own tasks.
class BehaviourTree : public Component {
    ENGINE_DESCRIBED(BehaviourTree);

public:
    BehaviourTree();
    ~BehaviourTree() override;

    /// Gives each enabled tree one tick, in the order in which they were enabled.
    static void TickAll();
    static std::vector<Ref<BehaviourTree>> EnabledTrees();

    /// Drops the tasks and variables of any earlier one.
    void SetAsset(std::shared_ptr<BehaviourTreeAsset> asset);

    /// The next tick starts from the root. Does nothing to a tree that runs.
    void EnableTree();

    /// Ends the running tasks. Variables keep their values, and can be used while the tree is off.
    void DisableTree();

    /// `Running` while enabled, `Inactive` otherwise; a tree that does not restart keeps its root's last answer.
    TaskStatus ExecutionStatus() const { return _status; }

    /// Changes only when the tasks are dropped for those of another file, so that a list of them can be kept.
    int TasksEdition() const { return _tasksEdition; }

    VariableStore& Variables() const;

    /// Whether the variables and tasks of the file have been made, which they are when first asked for.
    bool IsBuilt() const { return _instance != nullptr; }

    /// In the order of the file.
    template <class T>
    std::vector<T*> FindTasks() {
        std::vector<T*> found;
        for (BehaviourTask* task : AwakeTasks()) {
            if (T* match = dynamic_cast<T*>(task)) {
                found.push_back(match);
            }
        }
        return found;
    }

    void Tick();

    // A subclass that overrides these calls them too.
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Called once the variables and tasks have been made, before whatever asked for them has them.
    virtual void OnBuilt() {}

private:
    struct Instance;

    Instance& Built() const;
    const std::vector<BehaviourTask*>& AwakeTasks();

    std::shared_ptr<BehaviourTreeAsset> _tree;
    bool _startWhenEnabled = false;
    bool _restartWhenComplete = true;

    mutable std::shared_ptr<Instance> _instance;
    /// The tasks that a tick runs, once a task among them has given the tree another file, until the tick ends.
    std::shared_ptr<Instance> _retired;
    TaskStatus _status = TaskStatus::Inactive;
    bool _ticking = false;
    int _tasksEdition = 0;
};

}  // namespace engine
