// Loads every part's declared reads before the field table is built, so that
// AffectedIDs_Formula and AffectedIDs are complete. Each rule module that
// declares reads (declareReads('ITR2', ...)) is imported here.
import './part-a-gen1.reads';
import './taxes-paid.reads';
import './schedule-os/reads';
import './schedule-ei/reads';
import './salary-hp.rules';
import './foreign.rules';
import './schedule-cg/reads';
import './scrip-schedules/reads';
import './schedule-losses/reads';
import './schedule-cg-tables/reads';
import './part-b-ti/reads';
import './part-b-tti/reads';
import './schedule-si/reads';
import './schedule-amt/reads';
import './schedule-via/reads';
import './deduction-schedules/reads';
import './donation-schedules/reads';
