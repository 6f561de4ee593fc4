# Precompiled headers: most sources include the same standard, engine and game headers, and
# parsing them again for every source was most of a clean build's compile time.
# GCC 12 reports false bounds errors inside libstdc++'s string code in optimised builds once the
# standard headers come precompiled; there the headers are parsed with each source as before.
set(brimvale_pch_default ON)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13 AND
   CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(brimvale_pch_default OFF)
endif()
option(BRIMVALE_PCH "Precompile the headers most sources include" ${brimvale_pch_default})

set(BRIMVALE_PCH_STD
  <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <utility> <vector>)
# The engine headers nearly every game source includes; the game library's own headers stay
# out of its precompiled header: forced into every game source they cost more than they saved.
set(BRIMVALE_PCH_ENGINE <engine/GameObject.h> <engine/Debug.h> <engine/World.h> <engine/store/PlayerPrefs.h>)
# The tests' precompiled header also holds what most tests include to build a farm.
set(BRIMVALE_PCH_TESTS
  <engine/ui/Text.h> <engine/ui/Image.h> <engine/anim/Animator.h> <engine/nav/NavMeshAgent.h>
  <core/GameManager.h> <core/UIManager.h> <core/GameSavedDataManager.h> <core/MissingReference.h>
  <farm/StackHandler.h>)

# The engine and the platform layer: standard headers only (they include no game header).
function(brimvale_layer_pch target)
  if(BRIMVALE_PCH)
    target_precompile_headers(${target} PRIVATE ${BRIMVALE_PCH_STD})
  endif()
endfunction()

function(brimvale_game_pch target)
  if(BRIMVALE_PCH)
    target_precompile_headers(${target} PRIVATE ${BRIMVALE_PCH_STD} ${BRIMVALE_PCH_ENGINE})
  endif()
endfunction()
