#!/usr/bin/env bash
# Includes point one way, and each library stays behind its folder. Run from src/.
status=0
forbid() {
    local pattern=$1 && shift
    ! grep -rnE "^#include [<\"]($pattern)" "$@" || status=1
}

rules='shell|services|vehicle|openworld|race|highway'
forbid "(kits|$rules|content|app)/" engine
forbid "($rules|content|app)/" kits
forbid '(content|app)/' ${rules//|/ }
forbid 'app/' content

forbid 'SDL' . --exclude-dir=platform
forbid 'GLES|EGL' . --exclude-dir=gl
forbid 'bt[A-Z]|Bullet|LinearMath' . --exclude-dir=physics
forbid 'recastnavigation/' . --exclude-dir=nav
forbid 'AL/' . --exclude-dir=audio
forbid 'ft2build|freetype/' . --exclude-dir=ui
forbid 'theora/|ogg/' . --exclude-dir=video
forbid 'nlohmann/' . --exclude-dir=platform
exit $status
