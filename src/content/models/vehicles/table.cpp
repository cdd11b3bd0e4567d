// The fleet's table.
#include "content/models/vehicles/design.h"

namespace kerb::fleet {
namespace {

// Rows are filled by position, so the order of these fields is the format of both tables. The
// figures after the price are all floats: swapping two of them still compiles and quietly changes
// the vehicle.
struct Row {
    const char* name;
    // Stays a plain number until vehiclesOf() passes it to rgb(); the accents inside a design are
    // colours already.
    std::uint32_t paint;
    // Showroom prices climb row by row from 0 to 50000; the special vehicles all have 0.
    int price;
    // The middle three run from 0.05 to 1. Top speed rises with every showroom row and braking
    // never falls, so a new row must fit between its neighbours to keep that order. Acceleration
    // and handling may dip, as from 0.54 to 0.5 after Stinger.
    float topSpeed, acceleration, handling, braking, mass;
    // Vehicles point to this instead of copying it, so the tables must outlive them, as constexpr
    // arrays at namespace scope do. Rows that name only some members leave the others at their
    // defaults.
    Design design;
};

// Changing one recolours each row that names it; ivory and soot serve many.
constexpr Colour ivory = rgb(0xf4f1e8), soot = rgb(0x1c1e23), gold = rgb(0xf2b632), navy = rgb(0x16295c);

// Drag races give away rows 1 and 2. Saved games key the vehicles by name, so a name must never change.
// clang-format off
constexpr Row showroomRows[showroomSize] = {
    {"Meridian", 0x1f6fe0, 0, 170, 0.22, 0.4, 0.34, 1350,
     {Style::Saloon, Face::Stately, Tail::Wrap, Rim::FiveSpoke, Lip | TwinPipes}},
    {"Pepper", 0xe8392b, 1000, 174, 0.26, 0.5, 0.38, 1050,
     {Style::City, Face::Friendly, Tail::Upright, Rim::Star, TwoTone | Stripes | Cladding, ivory}},
    {"Meridian GT", 0xf5a114, 1500, 182, 0.3, 0.48, 0.4, 1330,
     {Style::Coupe, Face::Stately, Tail::Bar, Rim::TwinSpoke, Lip | TwinPipes}},
    {"Sprig", 0x7cc62e, 2000, 184, 0.31, 0.52, 0.42, 1150,
     {Style::Hatch, Face::Keen, Tail::Wrap, Rim::Turbine, RoofSpoiler}},
    {"Parcel", 0xf0ece0, 2500, 186, 0.31, 0.36, 0.42, 1800,
     {Style::Van, Face::Keen, Tail::Upright, Rim::Steel, Cladding | SideFlash | RoofRails, rgb(0xf0641e)}},
    {"Homestead", 0x1c8f86, 3000, 190, 0.33, 0.44, 0.44, 1500,
     {Style::Estate, Face::Stately, Tail::Upright, Rim::Turbine, RoofRails}},
    {"Drover", 0xc8481f, 3600, 192, 0.36, 0.38, 0.45, 1950,
     {Style::Pickup, Face::Brute, Tail::Upright, Rim::OffRoad, Chrome | SideFlash, ivory}},
    {"Alderman", 0x8fd3c1, 4200, 196, 0.37, 0.42, 0.46, 1550,
     {Style::Classic, Face::Vintage, Tail::Triple, Rim::Dish, Chrome | TwoTone, ivory}},
    {"Tussock", 0xd9b45a, 5000, 198, 0.4, 0.46, 0.48, 1750,
     {Style::OffRoader, Face::Rugged, Tail::Button, Rim::OffRoad, Cladding | TwoTone | SpareWheel | BullBar | RoofLamps, soot}},
    {"Longhorn", 0x9c1c2c, 5500, 200, 0.46, 0.5, 0.48, 260, {.style = Style::Cruiser, .rim = Rim::Mesh, .accent = ivory}},
    {"Stinger", 0x35c24a, 6000, 208, 0.54, 0.6, 0.52, 200, {.style = Style::SportBike, .accent = ivory}},

    {"Zephyr", 0x53b9ee, 7000, 212, 0.5, 0.66, 0.55, 1080,
     {Style::Roadster, Face::Frog, Tail::Button, Rim::Mesh, Chrome | TwinPipes}},
    {"Upland", 0x7a4fc9, 8000, 216, 0.52, 0.56, 0.56, 1650,
     {Style::Crossover, Face::Keen, Tail::Bar, Rim::Turbine, Cladding | RoofRails | RoofSpoiler | TwinPipes}},
    {"Sprig Rally", 0xf3f3f0, 9000, 222, 0.58, 0.72, 0.6, 1180,
     {Style::Hatch, Face::Keen, Tail::Rounds, Rim::Star, RoofSpoiler | Scoop | Stripes | SideFlash | TwinPipes, rgb(0xe02a30)}},
    {"Bruiser", 0xf26a16, 10000, 228, 0.62, 0.52, 0.6, 1620,
     {Style::Muscle, Face::Vintage, Tail::Triple, Rim::Dish, Chrome | Scoop | TwoTone | SideFlash | TwinPipes, soot}},
    {"Drover Dune", 0x2b8fd0, 11000, 230, 0.62, 0.56, 0.62, 2000,
     {Style::Pickup, Face::Rugged, Tail::Upright, Rim::OffRoad, Cladding | BullBar | RoofLamps | Scoop | TwinPipes}},
    {"Envoy", 0x30343e, 12500, 236, 0.64, 0.64, 0.66, 1700,
     {Style::Saloon, Face::Brute, Tail::Bar, Rim::Mesh, Chrome | TwinPipes}},
    {"Tanuki", 0xe23d96, 14000, 242, 0.67, 0.76, 0.68, 1280,
     {Style::Coupe, Face::Keen, Tail::Rounds, Rim::Star, Wing | SideFlash | TwinPipes, ivory}},
    {"Zephyr Sprint", 0x12704a, 16000, 248, 0.7, 0.8, 0.71, 1020,
     {Style::Roadster, Face::Blade, Tail::Rounds, Rim::TwinSpoke, Stripes | Lip | SideIntakes | TwinPipes, gold}},
    {"Stiletto", 0xa4d81c, 18000, 256, 0.74, 0.78, 0.74, 1400,
     {Style::Wedge, Face::Blade, Tail::Blade, Rim::Star, Wing | SideIntakes | TwinPipes, soot}},

    {"Audi Class C", 0xc9ced6, 20000, 262, 0.77, 0.8, 0.77, 1480,
     {Style::Coupe, Face::Brute, Tail::Blade, Rim::TwinSpoke, Wing | TwoTone | SideIntakes | TwinPipes, soot}},
    {"Porsche Class C", 0xf7d117, 23000, 268, 0.8, 0.88, 0.82, 1380,
     {Style::Fastback, Face::Frog, Tail::Bar, Rim::FiveSpoke, Lip | SideFlash | TwinPipes, soot}},
    {"Prado Class C", 0xf1efe9, 26000, 270, 0.8, 0.72, 0.82, 2100,
     {Style::Suv, Face::Stately, Tail::Upright, Rim::TwinSpoke, RoofRails | SpareWheel | RoofSpoiler | TwinPipes}},
    {"Audi Old Model Class C", 0xb4202a, 29000, 274, 0.83, 0.84, 0.84, 1300,
     {Style::Classic, Face::Brute, Tail::Bar, Rim::Mesh, Cladding | Wing | SideFlash | TwinPipes, ivory}},
    {"Ferrari Class C", 0xe3181c, 33000, 284, 0.89, 0.92, 0.9, 1360,
     {Style::Wedge, Face::Blade, Tail::Rounds, Rim::FiveSpoke, Lip | SideIntakes | TwinPipes}},
    {"Bugatti Canturs Class C", 0x1a56d6, 37000, 292, 0.95, 0.9, 0.92, 1700,
     {Style::Hyper, Face::Horseshoe, Tail::Bar, Rim::Turbine, Wing | TwoTone | SideIntakes | TwinPipes, soot}},
    {"Rivo Class C", 0x343841, 41000, 294, 0.95, 0.82, 0.93, 1900,
     {Style::Pickup, Face::Stately, Tail::Upright, Rim::Star, Stripes | RoofLamps | Scoop | TwinPipes, rgb(0xf0641e)}},
    {"Camaro Class C", 0xfbc01c, 45000, 297, 0.98, 0.9, 0.96, 1600,
     {Style::Muscle, Face::Brute, Tail::Rounds, Rim::FiveSpoke, Stripes | Scoop | Lip | TwinPipes, soot}},
    {"Ladybug Class C", 0xe5231b, 50000, 300, 1, 1, 1, 1100,
     {Style::Bubble, Face::Friendly, Tail::Button, Rim::Dish, Spots | TwinPipes, soot}},
};

// In the order of `Special`.
constexpr Row specialRows[] = {
    {"Taxi", 0xfcc419, 0, 170, 0.22, 0.4, 0.36, 1400,
     {Style::Saloon, Face::Keen, Tail::Wrap, Rim::Steel, TaxiSign | Cladding, soot}},
    {"Police", 0xf4f5f7, 0, 230, 0.62, 0.64, 0.66, 1550,
     {Style::Saloon, Face::Brute, Tail::Bar, Rim::Steel, Beacons | BullBar, navy}},
    {"Bus", 0xdc3a2a, 0, 110, 0.05, 0.1, 0.2, 8000,
     {Style::Bus, Face::Rugged, Tail::Upright, Rim::Steel, TwoTone | SideFlash | Cladding, ivory}},
    {"Truck", 0x2c74c9, 0, 120, 0.08, 0.14, 0.2, 6000,
     {Style::Truck, Face::Stately, Tail::Button, Rim::Steel, Chrome | RoofLamps, rgb(0xf0641e)}},
    {"FormulaCar", 0xe01f26, 0, 300, 1, 1, 1, 750, {.style = Style::Formula, .rim = Rim::Star, .accent = ivory}},
    {"Quad", 0xf2711c, 0, 120, 0.4, 0.6, 0.45, 350, {.style = Style::Quad, .rim = Rim::OffRoad, .accent = ivory}},
    {"Helicopter", 0xe8402a, 0, 220, 0.5, 0.5, 0.5, 1200, {.style = Style::Helicopter, .accent = ivory}},
    {"Police Helicopter", 0x1d3a86, 0, 220, 0.5, 0.5, 0.5, 1200,
     {.style = Style::Helicopter, .extras = Beacons, .accent = ivory}},
};
// clang-format on

Kind kindOf(Style style) {
    switch (style) {
        case Style::SportBike:
        case Style::Cruiser: return Kind::Motorbike;
        case Style::Quad: return Kind::Quad;
        case Style::Helicopter: return Kind::Helicopter;
        // Whatever isn't listed is a car, including Bus, Truck and Formula. A new two-wheeled
        // style must join the motorbikes above, or vehiclesOf() will give it a track.
        default: return Kind::Car;
    }
}

std::vector<Vehicle> vehiclesOf(std::span<const Row> rows) {
    std::vector<Vehicle> vehicles;
    // By reference, because the address test for the resource name and the design pointer both
    // need the row in the table itself. A copy would match no address and leave the pointer
    // dangling.
    for (const Row& row : rows) {
        // Measurements come from the style, not the row: Sprig and Sprig Rally are both Hatch, so
        // they share size, wheelbase, track and wheel radius.
        const Chassis& chassis = coachworkOf(row.design.style).chassis;
        const Kind kind = kindOf(row.design.style);
        // The initialisers must follow the order in which Vehicle declares its members. The first
        // showroom row gets a resource name other than its own because of its position, so a row
        // moved to the top takes that name over. A truck's height is that of its cargo box, not
        // its chassis, and a motorbike has no track, since its wheels stand in line.
        vehicles.push_back({
            .name = row.name,
            .resourceName = &row == showroomRows ? "1-Audi_New (Class A)" : row.name,
            .kind = kind,
            .paint = rgb(row.paint),
            .price = row.price,
            .topSpeed = row.topSpeed,
            .acceleration = row.acceleration,
            .handling = row.handling,
            .braking = row.braking,
            .mass = row.mass,
            .size = {chassis.width, row.design.style == Style::Truck ? cargoBoxHeight : chassis.height, chassis.length},
            .wheelbase = chassis.wheelbase,
            .track = kind == Kind::Motorbike ? 0 : chassis.track(),
            .wheelRadius = chassis.wheelRadius,
            .design = &row.design,
        });
    }
    return vehicles;
}

}  // namespace

std::span<const Vehicle> showroom() {
    // Built on the first call and kept until the program ends, so spans handed out stay valid.
    // showroomSize must equal the number of rows: a smaller one doesn't compile, and a larger one
    // adds blank rows with a null name.
    static const std::vector<Vehicle> vehicles = vehiclesOf(showroomRows);
    return vehicles;
}

const Vehicle& special(Special which) {
    static const std::vector<Vehicle> vehicles = vehiclesOf(specialRows);
    // The enumerator is the row number, so Special and specialRows must change together; a swapped
    // pair gives the wrong vehicle with no error. There are eight rows, so a value above 7 makes
    // at() throw std::out_of_range.
    return vehicles.at(std::size_t(which));
}

}  // namespace kerb::fleet
