// The rule modules' reads, loaded before the field table is built so that
// every AffectedIDs list is complete.
import './personal-information.reads';
import './verification.rules';
import './business-income.reads';
import './gross-total.reads';
import './ltcg112a.reads';
import './other-sources.reads';
import './exempt-income.reads';
import './house-property.reads';
import './salary.reads';
import './financial-particulars.reads';
import './house-property-serials.reads';
import './deductions.reads';
import './donations-80g.reads';
import './deduction-checks.reads';
import './tax-liability.reads';
import './tax-paid.reads';
