/*
 * Collects the path of every model together with a function that makes it; no model is made until
 * an entry's function is called. Everything lists the buildings itself, by operation, city and
 * variant, then hands the same catalogue to the other makers in turn, so the order of those calls
 * sets the order of the entries. Both forms of Add end in one push into the shared list, and
 * neither looks for a path that is already there.
 */
#include "Catalogue.h"

#include "AnimalMaker.h"
#include "BuildingMaker.h"
#include "FigureMaker.h"
#include "GroundMaker.h"
#include "QuestPropMaker.h"
#include "RunnerPropMaker.h"
#include "StreetMaker.h"
#include "StreetQuestMaker.h"
#include "SupplyMaker.h"
#include "VehicleMaker.h"

namespace mw::models {

Catalogue Catalogue::Everything() {
    Catalogue catalogue;
    for (const std::string& operation : BuildingMaker::Operations()) {
        for (int city = 0; city < 4; ++city) {
            for (int variant = 0; variant < BuildingMaker::Variants(operation); ++variant) {
                const std::string name =
                    "buildings/" + operation + "_" + std::to_string(city) + "_" + std::to_string(variant);
                catalogue.Add(name, [=] { return BuildingMaker::Make(operation, city, variant); });
                // The car park has no windows to light.
                if (operation == "PARKING") continue;
                catalogue.Add(name + "_Lights",
                              [=] { return BuildingMaker::Lights(BuildingMaker::Make(operation, city, variant)); });
            }
        }
    }
    StreetMaker::AddTo(catalogue);
    SupplyMaker::AddTo(catalogue);
    VehicleMaker::AddTo(catalogue);
    GroundMaker::AddTo(catalogue);
    FigureMaker::AddTo(catalogue);
    AnimalMaker::AddTo(catalogue);
    RunnerPropMaker::AddTo(catalogue);
    QuestPropMaker::AddTo(catalogue);
    StreetQuestMaker::AddTo(catalogue);
    return catalogue;
}

void Catalogue::Add(std::string path, std::function<Model()> make) {
    entries_.push_back({std::move(path), std::move(make)});
}

void Catalogue::Add(std::string path, std::function<void(MeshKit&)> shapes) {
    // Taken before the path is moved away. Without a slash rfind gives npos, npos + 1 wraps to 0,
    // and the whole path becomes the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    Add(std::move(path), std::function<Model()>([name, shapes] {
            Model model;
            model.parts.push_back({.name = name});
            shapes(model.body());
            return model;
        }));
}

}  // namespace mw::models
