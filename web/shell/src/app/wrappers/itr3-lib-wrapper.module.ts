import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { OrvaneForm3Module } from 'orvane-form3';

// Loads the ITR-3 library the first time its route is entered.
@NgModule({ imports: [CommonModule, OrvaneForm3Module] })
export class ITR3LibWrapperModule {}
