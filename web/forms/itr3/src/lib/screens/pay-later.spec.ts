// Pay Later and Pay Now on ITR-3's Part B-TTI confirm the page before the payment hands over.
import { describePaymentConfirms } from 'orvane-shared/lib/screens/testing/payment-confirms';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';

const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'N' } },
      ScheduleOS: { IncOthThanOwnRaceHorse: { IntrstFrmSavingBank: 1300000 } },
    },
  },
};

// Question 14 unanswered keeps the page from passing.
describePaymentConfirms(ITR3_MOUNT, RETURN, 'ABCPR1234K', ['PartB_TTI.AssetOutIndiaFlag', '', 'NO']);
