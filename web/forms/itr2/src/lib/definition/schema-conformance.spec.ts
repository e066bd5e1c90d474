// ITR-2's exported returns against what the year's schema asks of them.
import { schemaConformanceSpecs } from 'orvane-shared/lib/form-kit/schema-check-testing';
import { ITR2_FORM } from '../itr2-form';

schemaConformanceSpecs(ITR2_FORM, undefined, { systemDate: '2026-07-15' });
