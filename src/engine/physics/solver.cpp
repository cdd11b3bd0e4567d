// Each step's contacts and joints are copied into Bullet's terms, solved, and copied back.
#include "engine/physics/solver.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

namespace kerb::physics {
namespace {

// Contacts stop after these ten passes, even when joints in the same solve carry on to their own,
// higher count.
constexpr int contactIterations = 10;
constexpr int jointIterations = 24;  // a chain of limbs converges slowly

bool simulated(const Body* body) { return body && body->simulated(); }

const PhysicsMaterial& materialOf(const Proxy& proxy) {
    static const PhysicsMaterial standard;
    return proxy.collider->material ? *proxy.collider->material : standard;
}

// The pointers lead into `items` itself, so the container must not lose or move its elements while
// Bullet uses them.
template <class Base> std::vector<Base*> pointersTo(auto& items) {
    std::vector<Base*> pointers;
    for (Base& item : items) pointers.push_back(&item);
    return pointers;
}

btContactSolverInfo solverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = time::stepLength;
    settings.m_numIterations = contactIterations;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_splitImpulsePenetrationThreshold = 0;  // overlaps are eased apart without gaining speed
    settings.m_splitImpulseTurnErp = 0.5f;
    settings.m_erp2 = 0.4f;
    settings.m_linearSlop = 0.002f;
    settings.m_restitutionVelocityThreshold = 1;
    // Each contact starts from 95% of the impulse that addContact() copied in, so a resting stack
    // need not be solved from nothing.
    settings.m_warmstartingFactor = 0.95f;
    return settings;
}

/// Bullet's middle angle cannot pass 90 degrees, so it should be the joint's stiffest axis.
RotateOrder orderFor(const std::array<Freedom, 3>& turning) {
    // Low above high is Bullet's way of saying free, hence the infinite reach. With x within 20
    // degrees either way, y free and z from -10 to 60, the reaches are 20, infinity and 60, so x
    // wins and RO_YXZ puts it in the middle. A tie goes to the earlier axis.
    const auto reach = [](const Freedom& f) { return f.low > f.high ? infinity : std::max(-f.low, f.high); };
    constexpr std::array orders{RO_YXZ, RO_XYZ, RO_XZY};
    return orders[std::ranges::min_element(turning, {}, reach) - turning.begin()];
}

}  // namespace

struct Solver::Problem {
    btSequentialImpulseConstraintSolver solver;
    btRigidBody scenery{0, nullptr, nullptr};
    std::deque<btRigidBody> standIns;
    std::deque<btPersistentManifold> manifolds;
    std::deque<btGeneric6DofSpring2Constraint> constraints;
    std::vector<Body*> bodies;  // one a stand-in
    std::vector<std::pair<Manifold::Point*, const btManifoldPoint*>> points;

    btRigidBody& standInFor(Body* body) {
        if (!body) return scenery;
        if (const auto known = std::ranges::find(bodies, body); known != bodies.end())
            return standIns[known - bodies.begin()];

        btRigidBody& standIn = standIns.emplace_back(body->kinematic ? 0 : body->mass, nullptr, nullptr);
        standIn.setWorldArrayIndex(int(bodies.size()));
        bodies.push_back(body);
        standIn.setFlags(0);  // no gyroscopic forces
        standIn.setWorldTransform(toBullet(Pose{body->centre, body->pose().rotation}));
        standIn.setLinearVelocity(toBullet(body->velocity));
        standIn.setAngularVelocity(toBullet(body->spin));
        if (body->kinematic) {
            standIn.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            // Bullet scales its own inverse mass by this factor. At mass 80, an inverse mass of
            // (1/80, 0, 1/80) gives (1, 0, 1), which blocks movement along y.
            standIn.setLinearFactor(toBullet(body->inverseMass * body->mass));
            standIn.setInvInertiaDiagLocal(toBullet(body->inverseLocalInertia));
            standIn.updateInertiaTensor();
        }
        return standIn;
    }

    void addContact(Pair& pair) {
        const auto velocityOf = [](const Body* body) { return body ? body->velocity : Vec3(); };
        // Taken before solve() overwrites the velocities. It is the second body's velocity
        // relative to the first, without spin.
        pair.approach = velocityOf(pair.second->body) - velocityOf(pair.first->body);
        const btRigidBody &first = standInFor(pair.first->body), &second = standInFor(pair.second->body);
        const PhysicsMaterial &a = materialOf(*pair.first), &b = materialOf(*pair.second);

        int count = 0;
        for (Manifold::Point& point : pair.manifold.points) {
            // A Bullet manifold holds four points, and a fifth would displace one, so six points
            // fill one manifold and put two in another. The huge thresholds keep Bullet from
            // dropping a point for its gap.
            if (count++ % MANIFOLD_CACHE_SIZE == 0)
                manifolds.emplace_back(&first, &second, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            btManifoldPoint copy(toBullet(point.onFirst), toBullet(point.onSecond), toBullet(point.normal),
                                 point.width);
            // The solver takes its lever arms from these world positions, which the constructor
            // leaves unset. `point.point` lies on the second collider; a width of -0.01 puts the
            // first's point 0.01 behind it along the normal, an overlap.
            copy.m_positionWorldOnA = toBullet(point.point + point.normal * point.width);
            copy.m_positionWorldOnB = toBullet(point.point);
            copy.m_combinedFriction = a.friction * b.friction;
            copy.m_combinedRestitution = (a.bounce + b.bounce) / 2;
            copy.m_appliedImpulse = point.impulse;
            btPersistentManifold& manifold = manifolds.back();
            // Keeps the address of the manifold's own copy, since that is where Bullet writes the
            // solved impulse.
            points.emplace_back(&point, &manifold.getContactPoint(manifold.addManifoldPoint(copy)));
        }
    }

    void solve() {
        auto objects = pointersTo<btCollisionObject>(standIns);
        auto contacts = pointersTo<btPersistentManifold>(manifolds);
        auto joints = pointersTo<btTypedConstraint>(constraints);
        solver.solveGroup(objects.data(), int(objects.size()), contacts.data(), int(contacts.size()), joints.data(),
                          int(joints.size()), solverSettings(), nullptr, nullptr);

        for (const auto& [point, solved] : points) point->impulse = solved->m_appliedImpulse;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            Body& body = *bodies[i];
            if (body.kinematic) continue;
            body.velocity = fromBullet(standIns[i].getLinearVelocity());
            body.spin = fromBullet(standIns[i].getAngularVelocity());
            // Bullet moves this transform only by the push that parts overlaps, not by the
            // velocity. It is the pose of the centre of mass, as in standInFor().
            Pose eased = fromBullet(standIns[i].getWorldTransform());
            if (body.inverseLocalInertia == Vec3(0)) eased.rotation = body.pose().rotation;  // spares it rounding
            body.shift(eased);
        }
    }

    void clear() {
        constraints.clear();
        manifolds.clear();
        standIns.clear();
        bodies.clear();
        points.clear();
    }
};

// Defined here, where Problem is complete, because the header only declares it and unique_ptr must
// be able to delete it.
Solver::Solver() : problem_(std::make_unique<Problem>()) {}
Solver::~Solver() = default;

void Solver::addJoint(const Tie& tie) {
    Body *own = Body::of(tie.own), *connected = Body::of(tie.connected);
    // Skips a joint whose own body is gone, one between bodies whose other body is away, and one
    // with neither side simulated. A joint to the world passes with `connected` null and is tied
    // to the scenery.
    if (!own || (tie.betweenBodies && !connected) || !(simulated(own) || simulated(connected))) return;

    const Joint& joint = *tie.joint;
    // Bullet measures frames from the centre of mass. An anchor at height 1 on a body whose centre
    // is at 0.4 becomes 0.6. Without a body the frame is already in world terms and stays as it
    // is.
    const auto aboutCentre = [](const Pose& frame, const Body* body) {
        return toBullet(body ? Pose{frame.position - body->pose().toLocal(body->centre), frame.rotation} : frame);
    };
    btRigidBody &base = problem_->standInFor(connected), &limb = problem_->standInFor(own);
    auto& constraint = problem_->constraints.emplace_back(base, limb, aboutCentre(joint.connectedFrame_, connected),
                                                          aboutCentre(joint.ownFrame_, own), orderFor(joint.turning));
    constraint.setOverrideNumSolverIterations(jointIterations);
    for (int i = 0; i < 3; ++i) {
        // Negating swaps the ends: -10 to 60 degrees becomes -60 to 10. A free axis stays free, as
        // its low end is still above its high one.
        const Freedom& turning = joint.turning[i];
        const int angular = 3 + i;
        constraint.setLimit(i, joint.sliding[i].low, joint.sliding[i].high);
        // Bullet measures the angle from the limb to its base.
        constraint.setLimit(angular, -radians(turning.high), -radians(turning.low));
        // A locked axis has nothing to spring. Otherwise a spring or a damper alone is enough, and
        // the spring pulls towards the angle at which the two frames line up.
        if (turning.low == turning.high || (joint.turningSpring == 0 && joint.turningDamper == 0)) continue;
        constraint.enableSpring(angular, true);
        constraint.setStiffness(angular, joint.turningSpring);
        constraint.setDamping(angular, joint.turningDamper);
    }
}

void Solver::solve(Pairs& pairs, const std::vector<Tie>& ties) {
    for (auto& [serials, pair] : pairs.bySerials) {
        // At least one side must be simulated, or there would be no velocity worth solving for.
        if (pair.solid() && (simulated(pair.first->body) || simulated(pair.second->body))) problem_->addContact(pair);
    }
    for (const Tie& tie : ties) addJoint(tie);
    if (!problem_->bodies.empty()) problem_->solve();
    problem_->clear();
}

}  // namespace kerb::physics
