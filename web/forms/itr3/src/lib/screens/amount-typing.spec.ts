// ITR-3's amounts as a person types them: an amount of the P&L's credits page and an amount cell of its debits table.
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { amountTypingSpecs } from 'orvane-shared/lib/screens/testing/amount-typing';
import { ITR3_MOUNT, RESIDENT_PART_A } from './itr3-screen-testing';

const DR = 'PARTA_PL.DebitsToPL';
const CR = 'PARTA_PL.CreditsToPL';
const RETURN = { ITR: { ITR3: { PartA_GEN1: RESIDENT_PART_A } } };

afterEach(() => (DynamicTranslateLoader.ITR = ''));

amountTypingSpecs(ITR3_MOUNT, RETURN, [
  { name: 'an edit page', page: CR, field: `${CR}.OthIncome.RentInc` },
  { name: 'an in-place grid cell', page: DR, add: `${DR}.OtherExpensesDtls`, field: `${DR}.OtherExpensesDtls.0.Amount`, fill: { [`${DR}.OtherExpensesDtls.0.ExpenseNature`]: 'STATIONERY' } },
]);
