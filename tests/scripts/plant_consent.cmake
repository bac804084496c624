# Empties the data folder DIR and plants the stored consent answer (terms 1.0 accepted), so a run
# goes past the terms popup as a player's second launch does.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
file(WRITE "${DIR}/settings" "{\"cons\": 1, \"constpver\": \"1.0\"}")
