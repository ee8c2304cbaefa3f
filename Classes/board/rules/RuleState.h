#pragma once

/// The rules' working state: match groups, the falling map, production. The board model holds one, as `rules`.
struct RuleState {};
