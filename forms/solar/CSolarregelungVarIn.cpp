// The solar control's input-variable form: the release, the collector, reference and limit temperatures.
#include "forms/solar/CSolarregelungVarIn.h"

#include "forms/solar/CSolarregelung.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/SolarregelungParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Solarregelung)

namespace {

using namespace forms;
using R = SolarregelungParam;

// An unconnected limit temperature reads "non usato": the limit is then off.
const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kSolarReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kSolarCollectorInput, 0, IDC_SOLAR_COLLECTOR_INPUT_HEADING, IDC_SOLAR_COLLECTOR_INPUT_SOURCE_LABEL,
         InputKind::Analog, offsetof(R, collectorTemp.kind), 0, offsetof(R, collectorTemp.number), 0,
         IDC_SOLAR_COLLECTOR_INPUT_KIND, IDC_SOLAR_COLLECTOR_INPUT_NUMBER, IDC_SOLAR_COLLECTOR_INPUT_VARIABLE},
        {ui::kKuehlReferenceInput, 0, IDC_REFERENCE_INPUT_HEADING, IDC_REFERENCE_INPUT_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, referenceTemp.kind), 0, offsetof(R, referenceTemp.number), 0, IDC_REFERENCE_INPUT_KIND,
         IDC_REFERENCE_INPUT_NUMBER, IDC_REFERENCE_INPUT_VARIABLE},
        {ui::kSolarLimitInput, 0, IDC_SOLAR_LIMIT_INPUT_HEADING, IDC_SOLAR_LIMIT_INPUT_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, limitTemp.kind), 0, offsetof(R, limitTemp.number), 1, IDC_SOLAR_LIMIT_INPUT_KIND,
         IDC_SOLAR_LIMIT_INPUT_NUMBER, IDC_SOLAR_LIMIT_INPUT_VARIABLE},
    };
    return table;
}

}  // namespace

CSolarregelungVarIn::CSolarregelungVarIn()
    : FunctionVarInForm(CSolarregelung::kKind, InputRows(), &CSolarregelung::Instance)
{
}
