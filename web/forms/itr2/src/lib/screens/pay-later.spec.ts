// Pay Later and Pay Now on ITR-2's Part B-TTI confirm the page before the payment hands over.
import { describePaymentConfirms } from 'orvane-shared/lib/screens/testing/payment-confirms';
import { ITR2_MOUNT, RESIDENT_RETURN } from './itr2-screen-testing';

const RETURN = { ITR: { ITR2: { ...RESIDENT_RETURN.ITR.ITR2, ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 1300000 } } } } };

// Relief under section 89 below 0 keeps the page from passing.
describePaymentConfirms(ITR2_MOUNT, RETURN, 'ABCPR1234K', ['PartB_TTI.ComputationOfTaxLiability.TaxRelief.Section89', '-5', '0']);
