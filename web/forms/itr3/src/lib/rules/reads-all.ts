// Loads every rule module's reads declaration, so the field table's
// AffectedIDs lists are complete before the table is built.
import './taxes-paid.reads';
import './part-a-gen.reads';
import './capital-gains/reads';
import './salary-hp.rules';
import './accounts/accounts-rules';
import './other-sources.rules';
import './exempt-pass-through.rules';
import './accounts/pl.reads';
import './business';
import './foreign.rules';
import './chapter-via/reads';
import './donations/reads';
import './undertakings';
import './set-off';
import './tax-lines';
import './tax-schedules';
import './deduction-schedules';
import './total-income/reads';
import './tax-liability/reads';
