import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { FlowFixtureFormModule } from 'orvane-shared/testing';

// Loads the test builds' fixture form in place of ITR-1 (see testFormsOn).
@NgModule({ imports: [CommonModule, FlowFixtureFormModule] })
export class FixtureFormWrapperModule {}
