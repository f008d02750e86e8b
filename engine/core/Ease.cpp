/*
 * Evaluates an easing curve by handing the progress to the matching tweeny curve, run from 0 to 1.
 * Progress at or beyond either end is answered before any curve is asked.
 */
#include "engine/core/Ease.h"

#include <tweeny/easing.h>

namespace engine {
namespace {

template <class Curve>
float Run(const Curve& curve, float t) {
    // The curve takes the position, then the start and end values; with 0 and 1 the result is the
    // eased fraction itself.
    return curve.run(t, 0.0f, 1.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    using namespace tweeny;
    // Some curves only approach their ends; a tween must start and land exactly.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    // Without a default case, a compiler can warn when an Ease value has no curve here.
    switch (ease) {
        case Ease::Linear:
            return Run(easing::linear, t);
        case Ease::InSine:
            return Run(easing::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(easing::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(easing::sinusoidalInOut, t);
        case Ease::InQuad:
            // In starts slowly, Out ends slowly, InOut does both: at t = 0.5 InQuad gives 0.25 and
            // OutQuad 0.75, while InOutQuad gives 0.125 at t = 0.25.
            return Run(easing::quadraticIn, t);
        case Ease::OutQuad:
            return Run(easing::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(easing::quadraticInOut, t);
        case Ease::InCubic:
            return Run(easing::cubicIn, t);
        case Ease::OutCubic:
            return Run(easing::cubicOut, t);
        case Ease::InOutCubic:
            return Run(easing::cubicInOut, t);
        case Ease::InQuart:
            return Run(easing::quarticIn, t);
        case Ease::OutQuart:
            return Run(easing::quarticOut, t);
        case Ease::InOutQuart:
            return Run(easing::quarticInOut, t);
        case Ease::InQuint:
            return Run(easing::quinticIn, t);
        case Ease::OutQuint:
            return Run(easing::quinticOut, t);
        case Ease::InOutQuint:
            return Run(easing::quinticInOut, t);
        case Ease::InExpo:
            // The usual curve, 2^(10(t - 1)), is still about 0.001 at t = 0, which is why the ends
            // are answered above.
            return Run(easing::exponentialIn, t);
        case Ease::OutExpo:
            return Run(easing::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(easing::exponentialInOut, t);
        case Ease::InCirc:
            return Run(easing::circularIn, t);
        case Ease::OutCirc:
            return Run(easing::circularOut, t);
        case Ease::InOutCirc:
            return Run(easing::circularInOut, t);
        case Ease::InBack:
            // The back and elastic curves leave the range 0 to 1 on their way, so callers must
            // bear results below 0 or above 1.
            return Run(easing::backIn, t);
        case Ease::OutBack:
            return Run(easing::backOut, t);
        case Ease::InOutBack:
            return Run(easing::backInOut, t);
        case Ease::InElastic:
            return Run(easing::elasticIn, t);
        case Ease::OutElastic:
            return Run(easing::elasticOut, t);
        case Ease::InOutElastic:
            return Run(easing::elasticInOut, t);
        case Ease::InBounce:
            return Run(easing::bounceIn, t);
        case Ease::OutBounce:
            return Run(easing::bounceOut, t);
        case Ease::InOutBounce:
            return Run(easing::bounceInOut, t);
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; it moves
    // linearly.
    return t;
}

}  // namespace engine
